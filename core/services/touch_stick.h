#pragma once

#include "core/tessera.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"

namespace Tessera::Core {

/// A joystick on the screen.
class TouchStick : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    /// The stick's area. Its pivot has to be at a corner.
    Ref<Image> jsContainer;
    /// The knob, a child of the area.
    Ref<Image> joystick;

    /// Of length one at most, and zero while nobody touches it.
    Vector2 GetDirection() const { return direction; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }

    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Enabled() override { Release(); }
    void Disabled() override { Release(); }

private:
    void Release();

    Vector2 direction;
};

}  // namespace Tessera::Core
