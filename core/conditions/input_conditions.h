#pragma once

#include "core/runtime/condition.h"
#include "platform/input/key_code.h"

namespace Tessera::Core {

/// The last two hold for one frame.
enum class PressState { BeingPressed, JustPressed, JustReleased };

/// Asks about a key.
class ConditionInputKey : public ICondition {
public:
    KeyCode key = KeyCode::Space;
    PressState state = PressState::JustReleased;

    void Describe(Fields& fields) override;
    bool Check() override;
};

/// Asks about a mouse button. The first finger counts as the left one.
class ConditionInputMouse : public ICondition {
public:
    enum class MouseButton { LeftButton, RightButton, MiddleButton };

    MouseButton button = MouseButton::LeftButton;
    PressState state = PressState::BeingPressed;

    void Describe(Fields& fields) override;
    bool Check() override;
};

}  // namespace Tessera::Core
