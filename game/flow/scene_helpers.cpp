/*
 * Holds the callbacks of small scene components that work independently of each other.
 * ChangeMovePath takes the camera's rig when enabled and then copies its own position to it each
 * frame; GameMotorReplace and LoadAdditiveScenePart do their work once per enabling.
 */
#include "game/flow/scene_helpers.h"

#include "core/services/hooks.h"
#include "modules/camera/camera_controller.h"
#include "modules/camera/camera_motor.h"
#include "platform/content/scenes.h"
#include "platform/object/fields.h"
#include "platform/render/camera.h"

namespace Gunship {

void ChangeMovePath::Enabled() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<SceneObject> rig = camera ? camera->Owner().Parent() : nullptr;
    if (!rig) return;
    agent = rig->GetTransform();
    // Starts at the first waypoint, wherever the object was placed in the scene.
    if (movePath && !movePath->waypoints.empty()) GetTransform().SetPosition(movePath->waypoints.front());
}

void ChangeMovePath::FrameStep() {
    if (!agent) return;
    agent->SetPosition(GetTransform().Position());
    if (lookAtPoint) agent->LookAt(lookAtPoint->Position());
    // Takes out the roll after LookAt: angles of (10, 90, 5) become (10, 90, 0).
    agent->SetLocalRotation(FromEuler(ToEuler(agent->LocalRotation()) * Vector3(1, 1, 0)));
}

void ChangeMovePath::Describe(Fields& fields) { fields("lookAtPoint", lookAtPoint); }

void GameMotorReplace::Enabled() {
    // The lookup sits inside the callback, so a hook that appears later in the same frame is still
    // found.
    CallAfter(0, [this] {
        const Ref<HookCamera> hook = HookCamera::Instance();
        const Ref<CameraController> controller = hook ? hook->Get<CameraController>() : nullptr;
        if (controller) controller->currentCameraMotor = GetComponent<CameraMotor>();
    });
}

void LoadAdditiveScenePart::Enabled() {
    if (!Scene::Find(sceneString)) Scenes::LoadAsync(sceneString, LoadSceneMode::Additive, Work::Own);
}

void LoadAdditiveScenePart::Describe(Fields& fields) { fields("sceneString", sceneString); }

void GizmoSphere::Describe(Fields& fields) {
    fields("sphereColor", sphereColor);
    fields("radius", radius);
}

}  // namespace Gunship
