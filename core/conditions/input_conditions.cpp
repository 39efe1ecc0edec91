/*
 * Checks a key or a mouse button for a wanted press state. Both conditions end in `IsIn`, the
 * mouse one after turning its button into a key code.
 */
#include "core/conditions/input_conditions.h"

#include "platform/input/input.h"

namespace Tessera::Core {
namespace {

bool IsIn(PressState state, KeyCode key) {
    switch (state) {
        case PressState::BeingPressed: return Input::IsHeld(key);
        case PressState::JustPressed: return Input::WasPressed(key);
        case PressState::JustReleased: return Input::WasReleased(key);
    }
    return false;
}

}  // namespace

void ConditionInputKey::Describe(Fields& fields) {
    fields("key", key);
    fields("state", state);
}

bool ConditionInputKey::Check() { return IsIn(state, key); }

void ConditionInputMouse::Describe(Fields& fields) {
    fields("button", button);
    fields("state", state);
}

// The number is the button's place in the enum, 0 for left, so its order matters.
bool ConditionInputMouse::Check() { return IsIn(state, Input::MouseButton(int(button))); }

}  // namespace Tessera::Core
