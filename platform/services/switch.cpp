/*
 * Keeps an on or off state, saves it under a preference if one is named, and raises the matching
 * event. Clicks go through SetOn, while Enabled reads the saved state back without writing it.
 */
#include "platform/services/switch.h"

#include "platform/device/preferences.h"

namespace Platform {

void Switch::SetOn(bool on) {
    // Setting the present value again neither saves nor raises an event.
    if (std::exchange(isOn, on) == on) return;
    if (!preference.empty()) Preferences::SetInt(preference, on);
    Announce();
}

void Switch::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left && IsInteractable()) SetOn(!isOn);
}

void Switch::Enabled() {
    Selectable::Enabled();
    // The authored state serves as the default until a value has been saved.
    if (!preference.empty()) isOn = Preferences::GetInt(preference, isOn) != 0;
    Announce();
}

void Switch::Announce() {
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
    (isOn ? onTurnedOn : onTurnedOff).Invoke();
}

void Switch::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn);
    fields("onLook", onLook);
    fields("offLook", offLook);
    fields("preference", preference);
    fields("onTurnedOn", onTurnedOn);
    fields("onTurnedOff", onTurnedOff);
}

}  // namespace Platform
