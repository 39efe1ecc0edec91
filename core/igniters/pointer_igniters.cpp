/*
 * Turns pointer events into triggers for clicks, double clicks and holds, ignoring buttons other
 * than the chosen one. A hold begins in `OnPointerDown` and ends by release, by timeout in
 * `FrameStep` or by leaving the object, with `isPressing` shared between them.
 */
#include "core/igniters/pointer_igniters.h"

#include "core/services/event_system_manager.h"
#include "platform/input/input.h"
#include "platform/scene/game_time.h"

namespace Tessera::Core {

void PointerIgniter::FirstFrame() { EventSystemManager::Wakeup(); }

void IgniterRaycastMousePosition::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("mouseButton", mouseButton);
    fields("storeWorldPosition", storeWorldPosition);
}

void IgniterRaycastMousePosition::OnPointerClick(const PointerEvent& event) {
    if (event.button != mouseButton) return;
    storeWorldPosition.Set(event.hit.worldPosition, Owner());
    ExecuteTrigger();
}

void ClickIgniter::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("clickType", clickType);
}

void ClickIgniter::OnPointerClick(const PointerEvent& event) {
    if (event.button != button) return;
    // Firing leaves `lastClickTime` as it is. For double clicks at 10.0, 10.3 and 10.6, the first
    // arms, the second fires, and the third, 0.6 after the first, arms anew.
    if (clickType == ClickType::SingleClick || Time::Now() - lastClickTime < DOUBLE_CLICK_TIME) {
        ExecuteTrigger();
    } else {
        lastClickTime = Time::Now();
    }
}

void HoldIgniter::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("holdTime", holdTime);
    fields("execute", execute);
}

void HoldIgniter::OnPointerDown(const PointerEvent& event) {
    if (event.button != button) return;
    isPressing = true;
    downTime = Time::Now();
}

void HoldIgniter::OnPointerUp(const PointerEvent& event) {
    // The exchange ends the press even if it was too short, and a press already ended by leaving
    // or by the timeout stops here.
    if (event.button != button || !std::exchange(isPressing, false)) return;
    if (execute == ReleaseType::OnMouseUp && HasHeldLongEnough()) ExecuteTrigger();
}

void HoldIgniter::FrameStep() {
    if (execute != ReleaseType::OnTimeout || !isPressing || !HasHeldLongEnough()) return;
    if (!Input::IsHeld(Input::MouseButton(int(button)))) return;
    isPressing = false;
    ExecuteTrigger();
}

bool HoldIgniter::HasHeldLongEnough() const { return Time::Now() - downTime > holdTime; }

}  // namespace Tessera::Core
