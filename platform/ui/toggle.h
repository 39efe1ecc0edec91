#pragma once

#include "platform/scene/method_call.h"
#include "platform/ui/selectable.h"

namespace Platform {

class Toggle;

/// Keeps at most one of the toggles that name it on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap on the one that is on turns it off.
    bool allowSwitchOff = false;

    void Describe(Fields& fields) override { fields("allowSwitchOff", allowSwitchOff); }

private:
    friend Toggle;

    Ref<Toggle> chosen;
};

/// On or off; a tap flips it.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    /// Shown while it is on.
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    AuthoredEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that is a change, after that of the group's toggle that goes off for it.
    void SetOn(bool on);
    void SetOnWithoutNotice(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;
    void Arrange() override;
    void Enabled() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    void TurnOthersOff();

    bool isOn = false;
    std::optional<bool> shownAsOn;
};

}  // namespace Platform
