#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace Platform {

class EventSystem;

/// Follows each finger and the mouse from frame to frame, and tells the handlers under them.
class InputModule : public Component {
public:
    /// The mouse is one pointer with the first finger, so this id and 0 mean the same.
    static constexpr int MOUSE_POINTER = -1;
    static constexpr int MOST_POINTERS = 10;

    /// How that pointer stands in this frame. Null when it is not on the screen.
    const PointerEvent* LastEventOf(int pointerId) const;

    /// For the event system, once a frame.
    void Process(EventSystem& system);

    /// Lets go of everything, so that no control is left held.
    void Disabled() override;

private:
    /// One button of one pointer, from down to up.
    struct Press {
        Ref<SceneObject> target, dragTarget;
        Ref<Camera> camera;
        Vector2 start;
        bool held = false;
    };

    struct Pointer {
        PointerEvent event;
        bool present = false;
        /// The object that it was last said to be inside.
        Ref<SceneObject> entered;
        /// By button.
        std::array<Press, 3> presses;

        PointerEvent EventOf(PointerButton button) const;
    };

    static void ProcessPointer(EventSystem& system, Pointer& pointer, int id);
    static void UpdateHover(Pointer& pointer);
    static void Begin(EventSystem& system, Pointer& pointer, PointerButton button);
    static void Drag(Pointer& pointer, PointerButton button);
    static void End(Pointer& pointer, PointerButton button, bool mayClick);
    static void Remove(Pointer& pointer);

    std::array<Pointer, MOST_POINTERS> pointers;
};

}  // namespace Platform
