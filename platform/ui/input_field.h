#pragma once

#include <string>

#include "platform/scene/method_call.h"
#include "platform/ui/selectable.h"

namespace Platform {

class Text;

/// One line of text, typed into while it is selected.
class InputField : public Selectable, public SubmitHandler {
public:
    /// Shows as much of the text as fits. The first text at or below its own object, unless it is set.
    Ref<Text> label;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// The most that can be typed; 0 for any number.
    int characterLimit = 0;
    AuthoredEvent<std::string> onValueChanged;
    /// On the return key, and when something else is selected.
    AuthoredEvent<std::string> onEndEdit;

    const std::string& GetText() const { return text; }
    /// Raises `onValueChanged` if that is a change.
    void SetText(std::string_view newText);
    void SetTextWithoutNotice(std::string_view newText);

    void OnSelect() override { caret = text.size(); }
    void OnDeselect() override;
    void WhileSelected() override;
    void OnSubmit() override;
    void Arrange() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    void Type(std::string_view typed);
    /// Replaces the bytes from `from` up to `to`, and leaves the caret after what it put there.
    void Replace(std::size_t from, std::size_t to, std::string_view with);
    void ShowText(Text& view);

    std::string text;
    /// In bytes.
    std::size_t caret = 0;
};

}  // namespace Platform
