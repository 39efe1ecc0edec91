/*
 * Polls keys and mouse buttons in `FrameStep` and fires on a press, a release or a hold. The hover
 * variants run the step of their base class only while the mouse is over the object.
 */
#include "core/igniters/key_igniters.h"

#include "platform/scene/game_time.h"

namespace Tessera::Core {

void KeyIgniter::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("keyCode", keyCode);
}

void IgniterKeyDown::FrameStep() {
    if (Input::WasPressed(keyCode)) ExecuteTrigger();
}

void IgniterKeyUp::FrameStep() {
    if (Input::WasReleased(keyCode)) ExecuteTrigger();
}

void IgniterWhileKeyDown::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("key", key);
}

void IgniterWhileKeyDown::FrameStep() {
    if (Input::IsHeld(key)) ExecuteTrigger();
}

void IgniterKeyHold::Describe(Fields& fields) {
    KeyIgniter::Describe(fields);
    fields("holdTime", holdTime);
    fields("execute", execute);
}

void IgniterKeyHold::FrameStep() {
    const bool isTheMoment = (execute == ReleaseType::OnTimeout && Input::IsHeld(keyCode)) ||
                             (execute == ReleaseType::OnKeyUp && Input::WasReleased(keyCode));
    // Tested before the release below clears `isPressing`, or `OnKeyUp` could not fire. With
    // `holdTime` 0.5 and a press at 10.0, a release at 10.4 does nothing and one at 10.6 fires.
    // Clearing the flag keeps `OnTimeout` from firing again while the key stays down.
    if (isPressing && isTheMoment && Time::Now() - downTime > holdTime) {
        isPressing = false;
        ExecuteTrigger();
    }
    if (Input::WasPressed(keyCode)) {
        downTime = Time::Now();
        isPressing = true;
    }
    if (Input::WasReleased(keyCode)) isPressing = false;
}

void IgniterHoverPressKey::FrameStep() {
    if (isMouseOver) IgniterKeyDown::FrameStep();
}

void IgniterHoverHoldKey::FrameStep() {
    // A press that begins elsewhere goes unseen here, so moving onto the collider with the key
    // already down does not start a hold.
    if (isMouseOver) IgniterKeyHold::FrameStep();
}

void MouseButtonIgniter::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("mouseButton", mouseButton);
}

void IgniterMouseDown::FrameStep() {
    if (Input::WasPressed(KeyCode(mouseButton))) ExecuteTrigger();
}

void IgniterMouseUp::FrameStep() {
    if (Input::WasReleased(KeyCode(mouseButton))) ExecuteTrigger();
}

void IgniterWhileMouseDown::FrameStep() {
    if (Input::IsHeld(KeyCode(mouseButton))) ExecuteTrigger();
}

}  // namespace Tessera::Core
