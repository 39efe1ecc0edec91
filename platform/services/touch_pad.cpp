/*
 * Follows the first finger that goes down with the left button and ignores others until that
 * finger lifts or the component is disabled.
 */
#include "platform/services/touch_pad.h"

namespace Platform {

bool TouchPad::Follows(const PointerEvent& event) const {
    return finger == event.pointerId && event.button == PointerButton::Left;
}

void TouchPad::OnPointerDown(const PointerEvent& event) {
    if (finger || event.button != PointerButton::Left) return;
    finger = event.pointerId;
    onPressDown.Invoke();
}

void TouchPad::OnPointerUp(const PointerEvent& event) {
    if (Follows(event)) LetGo();
}

void TouchPad::OnDrag(const PointerEvent& event) {
    if (Follows(event)) onValueChanged.Invoke(event.delta);
}

void TouchPad::LetGo() {
    // `finger` is emptied before the event goes out, so one press is released once.
    if (std::exchange(finger, std::nullopt)) onPressUp.Invoke();
}

}  // namespace Platform
