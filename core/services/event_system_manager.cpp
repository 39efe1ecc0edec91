/*
 * Swaps the scene's event system and input module for the framework's own, and asks that module
 * what a pointer is over. `OnCreate` does the swap and starts listening for scene loads. Each
 * load, like the manager's first frame, then sees that a camera is hooked and carries a raycaster.
 */
#include "core/services/event_system_manager.h"

#include "core/services/hooks.h"
#include "platform/content/scenes.h"
#include "platform/render/camera.h"
#include "platform/scene/search.h"
#include "platform/ui/collider_pointing.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace Tessera::Core {
namespace {

/// Destruction waits for the end of the frame, and its successor has to be in charge before that.
void Retire(Ref<Component> component) {
    if (!component) return;
    component->SetEnabled(false);
    Destroy(component);
}

Ref<SceneObject> FindCameraObject() {
    const std::vector<Ref<SceneObject>> tagged = FindObjectsWithTag(Camera::MAIN_TAG);
    if (!tagged.empty()) return tagged.front();
    const Ref<Camera> any = FindComponentOfType<Camera>();
    return any ? &any->Owner() : nullptr;
}

}  // namespace

Ref<SceneObject> TesseraInputModule::SceneObjectUnderPointer(int pointerId) const {
    const PointerEvent* event = LastEventOf(pointerId);
    return event ? event->hit.object : nullptr;
}

void EventSystemManager::OnCreate() {
    // Both searches come before the new components are added, or they could find and retire those
    // instead.
    const Ref<EventSystem> former = FindComponentOfType<EventSystem>();
    Retire(FindComponentOfType<InputModule>());
    Retire(former);

    Owner().AddComponent<EventSystem>()->firstSelected = former ? former->firstSelected : nullptr;
    inputModule = Owner().AddComponent<TesseraInputModule>();
    Scenes::OnLoaded().Add(this, [](Ref<Scene>, LoadSceneMode) { EquipCamera(); });
}

void EventSystemManager::EquipCamera() {
    if (!HookCamera::Instance()) {
        if (const Ref<SceneObject> camera = FindCameraObject()) camera->AddComponent<HookCamera>();
    }
    // The hook may have been there already, so its object is asked for afresh. A camera that
    // outlives a load keeps its one raycaster.
    if (const Ref<SceneObject> hooked = HookCamera::HookedObject()) hooked->GetOrAddComponent<PhysicsRaycaster>();
}

Ref<SceneObject> EventSystemManager::GetPointerSceneObject(int pointerID) const {
    return inputModule ? inputModule->SceneObjectUnderPointer(pointerID) : nullptr;
}

bool EventSystemManager::IsPointerOverUI(int pointerID) const {
    const Ref<SceneObject> object = GetPointerSceneObject(pointerID);
    // Colliders can be hit as well, so only a rect transform tells UI from the rest of the scene.
    return object && object->GetComponent<RectTransform>();
}

}  // namespace Tessera::Core
