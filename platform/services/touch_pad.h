#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace Platform {

/// An area that follows one finger at a time. A graphic on its object gives it its extent.
class TouchPad : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    Event<> onPressDown, onPressUp;
    /// How far the finger has moved, in screen pixels.
    Event<Vector2> onValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Disabled() override { LetGo(); }

private:
    bool Follows(const PointerEvent& event) const;
    void LetGo();

    std::optional<int> finger;
};

}  // namespace Platform
