#pragma once

#include "core/runtime/igniter.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_events.h"

namespace Tessera::Core {

/// The mouse's buttons, by their key codes. The first finger counts as the left one.
enum class MouseButtonCode { Left = int(KeyCode::Mouse0), Right, Middle };

}  // namespace Tessera::Core

template <>
inline constexpr int Platform::LARGEST_ENUM_VALUE<Tessera::Core::MouseButtonCode> =
    int(Tessera::Core::MouseButtonCode::Middle);

namespace Tessera::Core {

/// Looks at one key every frame.
class KeyIgniter : public Igniter {
public:
    KeyCode keyCode = KeyCode::Space;

    void Describe(Fields& fields) override;
};

/// Fires in the frame in which a key goes down.
class IgniterKeyDown : public KeyIgniter {
public:
    void FrameStep() override;
};

/// Fires in the frame in which a key goes up.
class IgniterKeyUp : public KeyIgniter {
public:
    void FrameStep() override;
};

/// Fires in every frame in which a key is held.
class IgniterWhileKeyDown : public Igniter {
public:
    KeyCode key = KeyCode::Space;

    void Describe(Fields& fields) override;
    void FrameStep() override;
};

/// Fires once for each press that lasts longer than `holdTime` seconds of game time.
class IgniterKeyHold : public KeyIgniter {
public:
    enum class ReleaseType { OnKeyUp, OnTimeout };

    float holdTime = 0.5f;
    ReleaseType execute = ReleaseType::OnKeyUp;

    void Describe(Fields& fields) override;
    void FrameStep() override;

protected:
    bool isPressing = false;

private:
    float downTime = -9999;
};

/// Fires when a key goes down while the mouse is over the object's collider.
class IgniterHoverPressKey : public IgniterKeyDown, public MouseOverHandler {
public:
    IgniterHoverPressKey() { keyCode = KeyCode::E; }

    void OnMouseEnter() override { isMouseOver = true; }
    void OnMouseExit() override { isMouseOver = false; }
    void FrameStep() override;

private:
    bool isMouseOver = false;
};

/// Fires for a long press during all of which the mouse is over the object's collider.
class IgniterHoverHoldKey : public IgniterKeyHold, public MouseOverHandler {
public:
    IgniterHoverHoldKey() { keyCode = KeyCode::E; }

    void OnMouseEnter() override { isMouseOver = true; }
    void OnMouseExit() override { isMouseOver = isPressing = false; }
    void FrameStep() override;

private:
    bool isMouseOver = false;
};

/// Looks at one mouse button every frame, wherever the mouse is.
class MouseButtonIgniter : public Igniter {
public:
    MouseButtonCode mouseButton = MouseButtonCode::Left;

    void Describe(Fields& fields) override;
};

/// Fires in the frame in which a button goes down.
class IgniterMouseDown : public MouseButtonIgniter {
public:
    void FrameStep() override;
};

/// Fires in the frame in which a button goes up.
class IgniterMouseUp : public MouseButtonIgniter {
public:
    void FrameStep() override;
};

/// Fires in every frame in which a button is held.
class IgniterWhileMouseDown : public MouseButtonIgniter {
public:
    void FrameStep() override;
};

}  // namespace Tessera::Core
