/*
 * Flips a value on a tap and keeps a group to one choice. Both setters go through TurnOthersOff,
 * which gives the group's place to this toggle and switches the former holder off; Arrange later
 * fades the graphic to match.
 */
#include "platform/ui/toggle.h"

namespace Platform {

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    SetOnWithoutNotice(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetOnWithoutNotice(bool on) {
    isOn = on;
    TurnOthersOff();
}

void Toggle::TurnOthersOff() {
    if (!isOn || !group) return;
    // Replaced first, so the group already names this toggle when the former one's listeners run.
    const Ref<Toggle> former = std::exchange(group->chosen, this);
    if (former && former != this) former->SetOn(false);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) OnSubmit();
}

void Toggle::OnSubmit() {
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetOn(!isOn);
}

void Toggle::Arrange() {
    Selectable::Arrange();
    if (!graphic || shownAsOn == isOn) return;
    // The first time, the graphic is set at once and not faded.
    graphic->FadeTint(WHITE.WithAlpha(isOn), shownAsOn ? colors.fadeDuration : 0);
    shownAsOn = isOn;
}

// A toggle that was read as on has been through no setter, so it claims its group here.
void Toggle::Enabled() { TurnOthersOff(); }

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn);
    fields("graphic", graphic);
    fields("group", group);
    fields("onValueChanged", onValueChanged);
}

void Toggle::DescribeMethods(Methods& methods) {
    Selectable::DescribeMethods(methods);
    methods("IsOn", &Toggle::IsOn);
    methods("SetOn", &Toggle::SetOn);
    methods("SetOnWithoutNotice", &Toggle::SetOnWithoutNotice);
}

}  // namespace Platform
