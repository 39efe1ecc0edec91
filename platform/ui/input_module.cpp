#include "platform/ui/input_module.h"

#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace Platform {
namespace {

constexpr PointerButton BUTTONS[] = {PointerButton::Left, PointerButton::Right, PointerButton::Middle};
/// In pixels. A finger that wobbles less than this on a button does not drag what the button sits on.
constexpr float DRAG_THRESHOLD = 10;

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (object) object->Notify<Handler>([&](Handler& handler) { (handler.*method)(event); });
}

/// The nearest object at or above `object` that has any of the handlers.
template <class... Handlers>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    while (object && !(object->Notify<Handlers>([](Handlers&) {}) || ...)) object = object->Parent();
    return object;
}

/// Tells `inner` and its ancestors, short of the first that also holds `other`.
template <class Handler>
void SendUpward(Ref<SceneObject> inner, Ref<SceneObject> other, void (Handler::*method)(const PointerEvent&),
                const PointerEvent& event) {
    for (; inner && !(other && other->IsWithin(*inner)); inner = inner->Parent()) Send(inner, method, event);
}

const Touch* FindTouch(int fingerId) {
    const std::span<const Touch> touches = Input::Touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

void SendKeys(Ref<SceneObject> selected) {
    if (!selected) return;
    selected->Notify<SelectionHandler>([](auto& handler) { handler.WhileSelected(); });
    if (Input::WasPressed(KeyCode::Return) || Input::WasPressed(KeyCode::KeypadEnter)) {
        selected->Notify<SubmitHandler>([](auto& handler) { handler.OnSubmit(); });
    }
}

}  // namespace

PointerEvent InputModule::Pointer::EventOf(PointerButton button) const {
    PointerEvent ofButton = event;
    ofButton.button = button;
    ofButton.pressCamera = presses[int(button)].camera;
    return ofButton;
}

const PointerEvent* InputModule::LastEventOf(int pointerId) const {
    if (pointerId == MOUSE_POINTER) pointerId = 0;
    const bool known = pointerId >= 0 && pointerId < MOST_POINTERS && pointers[pointerId].present;
    return known ? &pointers[pointerId].event : nullptr;
}

void InputModule::Process(EventSystem& system) {
    for (int id = 0; id < MOST_POINTERS; ++id) ProcessPointer(system, pointers[id], id);
    SendKeys(system.Selected());
}

void InputModule::Disabled() {
    for (Pointer& pointer : pointers) Remove(pointer);
}

void InputModule::ProcessPointer(EventSystem& system, Pointer& pointer, int id) {
    const Touch* touch = FindTouch(id);
    const bool isMouse = id == 0;
    if (!touch && !(isMouse && Input::IsMousePointing())) return Remove(pointer);

    const Vector2 position = touch ? touch->position : Input::MousePosition();
    const Vector2 delta = touch ? touch->delta : pointer.present ? position - pointer.event.position : Vector2();
    pointer.event = {.pointerId = id, .position = position, .delta = delta, .hit = EventSystem::Raycast(position)};
    pointer.present = true;
    UpdateHover(pointer);

    for (const PointerButton button : BUTTONS) {
        const KeyCode key = isMouse ? Input::MouseButton(int(button)) : KeyCode::None;
        const bool isFinger = button == PointerButton::Left;
        if (isFinger ? touch && touch->phase == TouchPhase::Began : Input::WasPressed(key))
            Begin(system, pointer, button);
        if (!IsZero(delta)) Drag(pointer, button);
        if (isFinger ? !touch || touch->IsOver() : !Input::IsHeld(key)) {
            End(pointer, button, !touch || touch->phase != TouchPhase::Canceled);
        }
    }
}

void InputModule::UpdateHover(Pointer& pointer) {
    const Ref<SceneObject> now = pointer.event.hit.object, before = std::exchange(pointer.entered, now);
    SendUpward(before, now, &PointerExitHandler::OnPointerExit, pointer.event);
    SendUpward(now, before, &PointerEnterHandler::OnPointerEnter, pointer.event);
}

void InputModule::Begin(EventSystem& system, Pointer& pointer, PointerButton button) {
    const PointerHit hit = pointer.event.hit;
    if (button == PointerButton::Left) system.SetSelected(FindHandler<SelectionHandler>(hit.object));
    Press& press = pointer.presses[int(button)];
    press = {FindHandler<PointerDownHandler, PointerClickHandler>(hit.object), FindHandler<DragHandler>(hit.object),
             hit.camera, pointer.event.position, true};
    Send(press.target, &PointerDownHandler::OnPointerDown, pointer.EventOf(button));
}

void InputModule::Drag(Pointer& pointer, PointerButton button) {
    Press& press = pointer.presses[int(button)];
    if (!press.dragTarget) return;
    if (press.target && press.target != press.dragTarget) {
        if (glm::distance(pointer.event.position, press.start) < DRAG_THRESHOLD) return;
        Send(std::exchange(press.target, {}), &PointerUpHandler::OnPointerUp, pointer.EventOf(button));
    }
    Send(press.dragTarget, &DragHandler::OnDrag, pointer.EventOf(button));
}

void InputModule::End(Pointer& pointer, PointerButton button, bool mayClick) {
    if (!pointer.presses[int(button)].held) return;
    const PointerEvent event = pointer.EventOf(button);
    const Ref<SceneObject> target = std::exchange(pointer.presses[int(button)], {}).target;
    Send(target, &PointerUpHandler::OnPointerUp, event);
    if (mayClick && FindHandler<PointerDownHandler, PointerClickHandler>(event.hit.object) == target) {
        Send(target, &PointerClickHandler::OnPointerClick, event);
    }
}

void InputModule::Remove(Pointer& pointer) {
    if (!std::exchange(pointer.present, false)) return;
    pointer.event.hit = {};
    for (const PointerButton button : BUTTONS) End(pointer, button, false);
    UpdateHover(pointer);
}

}  // namespace Platform
