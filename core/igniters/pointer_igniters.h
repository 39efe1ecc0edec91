#pragma once

#include "core/runtime/igniter.h"
#include "core/variables/variable_property.h"
#include "platform/ui/pointer_events.h"

namespace Tessera::Core {

/// Hears pointer events, on a canvas or on a collider. A finger is the left button.
class PointerIgniter : public Igniter {
public:
    void FirstFrame() override;
};

/// Fires when a pointer enters the object.
class IgniterPointerEnterUI : public PointerIgniter, public PointerEnterHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { ExecuteTrigger(); }
};

/// Fires when a pointer leaves the object.
class IgniterPointerExitUI : public PointerIgniter, public PointerExitHandler {
public:
    void OnPointerExit(const PointerEvent&) override { ExecuteTrigger(); }
};

/// Fires on a click, after storing the point of the world that was clicked.
class IgniterRaycastMousePosition : public PointerIgniter, public PointerClickHandler {
public:
    PointerButton mouseButton = PointerButton::Left;
    VariableProperty storeWorldPosition;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
};

/// Fires on a click with one button.
class ClickIgniter : public PointerIgniter, public PointerClickHandler {
public:
    /// With `DoubleClick`, a first click arms it, and every further one within `DOUBLE_CLICK_TIME` fires.
    enum class ClickType { SingleClick, DoubleClick };

    static constexpr float DOUBLE_CLICK_TIME = 0.5f;

    ClickType clickType = ClickType::SingleClick;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    explicit ClickIgniter(PointerButton button) : button(button) {}

private:
    const PointerButton button;
    float lastClickTime = -100;
};

class IgniterMouseLeftClick : public ClickIgniter {
public:
    IgniterMouseLeftClick() : ClickIgniter(PointerButton::Left) {}
};

class IgniterMouseMiddleClick : public ClickIgniter {
public:
    IgniterMouseMiddleClick() : ClickIgniter(PointerButton::Middle) {}
};

class IgniterMouseRightClick : public ClickIgniter {
public:
    IgniterMouseRightClick() : ClickIgniter(PointerButton::Right) {}
};

/// Fires once for each press of one button that stays on the object for longer than `holdTime` seconds of game time.
class HoldIgniter : public PointerIgniter,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public PointerExitHandler {
public:
    enum class ReleaseType { OnMouseUp, OnTimeout };

    float holdTime = 0.5f;
    ReleaseType execute = ReleaseType::OnMouseUp;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnPointerExit(const PointerEvent&) final { isPressing = false; }
    void FrameStep() final;

protected:
    explicit HoldIgniter(PointerButton button) : button(button) {}

private:
    bool HasHeldLongEnough() const;

    const PointerButton button;
    float downTime = -999;
    bool isPressing = false;
};

class IgniterMouseHoldLeft : public HoldIgniter {
public:
    static constexpr PointerButton MOUSE_BUTTON = PointerButton::Left;
    IgniterMouseHoldLeft() : HoldIgniter(MOUSE_BUTTON) {}
};

class IgniterMouseHoldMiddle : public HoldIgniter {
public:
    static constexpr PointerButton MOUSE_BUTTON = PointerButton::Middle;
    IgniterMouseHoldMiddle() : HoldIgniter(MOUSE_BUTTON) {}
};

class IgniterMouseHoldRight : public HoldIgniter {
public:
    static constexpr PointerButton MOUSE_BUTTON = PointerButton::Right;
    IgniterMouseHoldRight() : HoldIgniter(MOUSE_BUTTON) {}
};

}  // namespace Tessera::Core
