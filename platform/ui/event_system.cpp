/*
 * Keeps the selected object and starts the handling of pointer input. `Dispatch` sends mouse-over
 * notices, makes sure that a system exists if a canvas is shown, and hands over to the input
 * module beside the system in charge. Enabled systems queue in a shared list, so when the first is
 * disabled the next takes over.
 */
#include "platform/ui/event_system.h"

#include "platform/base/engine_local.h"
#include "platform/base/nesting_limit.h"
#include "platform/object/methods.h"
#include "platform/ui/canvas.h"
#include "platform/ui/collider_pointing.h"
#include "platform/ui/input_module.h"

namespace Platform {
namespace {

EngineLocal<std::vector<Ref<EventSystem>>> enabled;
constinit NestingLimit nesting{16, "Changes of the selection"};

}  // namespace

Ref<EventSystem> EventSystem::Current() { return enabled->empty() ? nullptr : enabled->front(); }

void EventSystem::SetSelected(Ref<SceneObject> object) {
    if (object == selected) return;
    const auto level = nesting.Enter();
    if (const Ref<SceneObject> former = std::exchange(selected, object)) {
        former->Notify<SelectionHandler>([](auto& handler) { handler.OnDeselect(); });
    }
    // A handler of `OnDeselect` may select something else. That inner call has then already
    // announced its own object, so this one is no longer selected and must not be told that it is.
    if (object && object == selected) object->Notify<SelectionHandler>([](auto& handler) { handler.OnSelect(); });
}

PointerHit EventSystem::Raycast(Vector2 point) {
    const PointerHit onCanvas = Canvas::RaycastAll(point);
    // An overlay lies in front of the whole world, so no physics ray is needed.
    if (onCanvas.object && !onCanvas.camera) return onCanvas;
    const PointerHit inWorld = PhysicsRaycaster::RaycastAll(point);
    return inWorld.distance < onCanvas.distance ? inWorld : onCanvas;
}

void EventSystem::Dispatch() {
    SendMouseOverNotices();
    if (!Current() && Canvas::AnyIsShown()) SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    const Ref<EventSystem> system = Current();
    if (!system) return;
    const Ref<InputModule> module = system->Owner().GetOrAddComponent<InputModule>();
    if (module->IsEnabled()) Guarded(module.Get(), [&] { module->Process(*system); });
}

void EventSystem::Enabled() { enabled->push_back(this); }

void EventSystem::FirstFrame() {
    if (!selected) SetSelected(firstSelected);
}

void EventSystem::Disabled() {
    std::erase(*enabled, this);
    // Clears the selection through `SetSelected`, so that the object hears of it.
    SetSelected({});
}

void EventSystem::Describe(Fields& fields) { fields("firstSelected", firstSelected); }

void EventSystem::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("SetSelected", &EventSystem::SetSelected);
}

}  // namespace Platform
