#pragma once

#include <string>
#include <vector>

#include "platform/scene/method_call.h"
#include "platform/ui/selectable.h"

namespace Platform {

class Text;

/// One of several texts. A tap opens the list, whose rows take their size and look from the control itself.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    std::vector<std::string> options;
    /// Shows the chosen option. The first text at or below its own object, unless it is set.
    Ref<Text> label;
    /// How the open list marks the row of the chosen option: its colour and that of its text (a clear one leaves it as
    /// the other rows have it), and a text put after its own.
    Color chosenColor = CLEAR, chosenTextColor = CLEAR;
    std::string chosenMark;
    AuthoredEvent<int> onValueChanged;

    /// The index of the chosen option.
    int GetValue() const { return Allowed(value); }
    /// Kept within the options. Raises `onValueChanged` if that is a change.
    void SetValue(int index);
    void SetValueWithoutNotice(int index) { value = Allowed(index); }

    bool IsOpen() const { return bool(list); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { IsOpen() ? Close() : Open(); }
    void Arrange() override;
    void Disabled() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    int Allowed(int index) const { return Clamp(index, 0, std::max(int(options.size()) - 1, 0)); }
    void AddRow(int index, const Rect& area);

    int value = 0;
    /// Covers the canvas while it is open, so that a tap beside the rows closes it.
    Ref<SceneObject> list;
};

}  // namespace Platform
