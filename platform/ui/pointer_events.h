#pragma once

#include "platform/base/maths.h"
#include "platform/base/ref.h"

// What a component hears of fingers and the mouse. It derives from the handlers that it wants.
namespace Platform {

class Camera;
class SceneObject;

enum class PointerButton { Left, Right, Middle };

/// What is under a pointer.
struct PointerHit {
    Ref<SceneObject> object;
    Vector3 worldPosition;
    /// Along the camera's ray. An overlay canvas is nearer than anything in the world.
    float distance = INFINITE;
    /// Absent for an overlay canvas.
    Ref<Camera> camera;
};

struct PointerEvent {
    /// The finger's id. The mouse is one pointer with the first finger, and has its 0.
    int pointerId = 0;
    /// A finger is the left button.
    PointerButton button = PointerButton::Left;
    /// In screen pixels; the delta is since the last frame.
    Vector2 position, delta;
    PointerHit hit;
    /// That of the hit on which the button went down.
    Ref<Camera> pressCamera;
};

// A press goes to the nearest object at or above the hit that has a down or a click handler. That object hears the
// release wherever it happens, and the click only if the pointer is still over it.

struct PointerDownHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
struct PointerUpHandler {
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
struct PointerClickHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Each frame that a pointer moves after coming down on the object or below it.
struct DragHandler {
    virtual void OnDrag(const PointerEvent& event) = 0;
};

// A pointer is inside the object that it hits, and inside all of that object's ancestors.

struct PointerEnterHandler {
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
struct PointerExitHandler {
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Lets a press select the object.
struct SelectionHandler {
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Every frame, to read the keyboard in.
    virtual void WhileSelected() {}
};
/// The return key, while the object is selected.
struct SubmitHandler {
    virtual void OnSubmit() = 0;
};

/// The mouse or the first finger over the object's collider. These need no event system, and canvases do not stop them.
struct MouseOverHandler {
    virtual void OnMouseEnter() {}
    /// Every frame, the first included.
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
};

}  // namespace Platform
