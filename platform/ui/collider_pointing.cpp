/*
 * Finds the colliders under a screen point by casting a ray through a camera, for pointer events
 * and for mouse-over notices. Pointer events consider the cameras beside enabled raycasters, while
 * the notices use the main camera alone. The object last found under the mouse is kept between
 * calls, so that entering and leaving can be told apart from staying.
 */
#include "platform/ui/collider_pointing.h"

#include "platform/input/input.h"
#include "platform/object/fields.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace Platform {
namespace {

EngineLocal<std::vector<Ref<PhysicsRaycaster>>> raycasters;
EngineLocal<Ref<SceneObject>> underMouse;

PointerHit CastThrough(Ref<Camera> camera, Vector2 point, LayerMask layers) {
    if (!camera || !camera->IsActiveAndEnabled()) return {};
    // The ray ends at the far plane, and a layer must be in both masks, so a collider on a layer
    // that the camera doesn't draw can't be hit.
    const std::optional<CastHit> hit =
        Physics::Raycast(camera->ScreenPointToRay(point), camera->farClip, {layers & camera->cullingMask});
    return hit ? PointerHit{hit->collider->Owner(), hit->point, hit->distance, camera} : PointerHit();
}

void Tell(Ref<SceneObject> object, void (MouseOverHandler::*notice)()) {
    if (object) object->Notify<MouseOverHandler>([notice](MouseOverHandler& handler) { (handler.*notice)(); });
}

}  // namespace

PointerHit PhysicsRaycaster::RaycastAll(Vector2 point) {
    PointerHit nearest;
    for (const Ref<PhysicsRaycaster> raycaster : *raycasters) {
        const PointerHit hit = CastThrough(raycaster->GetComponent<Camera>(), point, raycaster->eventMask);
        if (hit.distance < nearest.distance) nearest = hit;
    }
    return nearest;
}

void PhysicsRaycaster::Enabled() { raycasters->push_back(this); }
void PhysicsRaycaster::Disabled() { std::erase(*raycasters, this); }
void PhysicsRaycaster::Describe(Fields& fields) { fields("eventMask", eventMask); }

void SendMouseOverNotices() {
    const Ref<SceneObject> now = Input::IsMousePointing()
                                     ? CastThrough(Camera::Main(), Input::MousePosition(), DEFAULT_RAY_LAYERS).object
                                     : nullptr;
    // The new object is stored before anyone is told. Exit goes out before enter, and a newly
    // entered object gets its first over notice in the same call.
    if (const Ref<SceneObject> before = std::exchange(*underMouse, now); before != now) {
        Tell(before, &MouseOverHandler::OnMouseExit);
        Tell(now, &MouseOverHandler::OnMouseEnter);
    }
    Tell(now, &MouseOverHandler::OnMouseOver);
}

}  // namespace Platform
