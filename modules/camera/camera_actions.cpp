/*
 * Changes the hooked camera by way of actions. All but the culling mask run through
 * ControllerAction::Perform, which looks up the controller on each run and calls Apply only when
 * there is one. The movement that follows is worked out frame by frame in the controller's
 * LateStep.
 */
#include "modules/camera/camera_actions.h"

#include "core/services/hooks.h"
#include "platform/render/camera.h"

namespace Tessera::Cameras {

void ControllerAction::Perform(Ref<SceneObject> invoker) {
    if (const Ref<CameraController> controller = HookCamera::Find<CameraController>()) Apply(*controller, invoker);
}

void ActionCameraChange::Apply(CameraController& controller, Ref<SceneObject>) {
    // A transition time of 0 cuts at once. ChangeCameraMotor ignores a null motor and the one
    // already in charge.
    controller.ChangeCameraMotor(mainCameraMotor ? *CameraMotor::MAIN_MOTOR : cameraMotor, transitionTime);
}

void ActionCameraChange::Describe(Fields& fields) {
    fields("mainCameraMotor", mainCameraMotor);
    fields("cameraMotor", cameraMotor);
    fields("transitionTime", transitionTime);
}

void ActionCameraChangeVariable::Apply(CameraController& controller, Ref<SceneObject> invoker) {
    // A variable that holds no object leaves the camera with its present motor.
    if (const Ref<SceneObject> object = variable.Get(invoker).IfRef<SceneObject>()) {
        controller.ChangeCameraMotor(object->GetComponent<CameraMotor>(), transitionTime);
    }
}

void ActionCameraChangeVariable::Describe(Fields& fields) {
    fields("variable", variable);
    fields("transitionTime", transitionTime);
}

void ActionCameraCullingMask::Perform(Ref<SceneObject>) {
    // Asks for the Camera itself, so no CameraController is needed.
    if (const Ref<Camera> camera = HookCamera::Find<Camera>()) camera->cullingMask = cullingMask;
}

void ActionCameraDamping::Apply(CameraController& controller, Ref<SceneObject>) {
    // Only the durations change. The velocities are kept, so a movement being smoothed goes on
    // from its current speed.
    controller.cameraSmoothTime.positionDuration = dampingTranslation;
    controller.cameraSmoothTime.rotationDuration = dampingRotation;
}

void ActionCameraDamping::Describe(Fields& fields) {
    fields("dampingTranslation", dampingTranslation);
    fields("dampingRotation", dampingRotation);
}

CameraShake ShakeAction::MakeShake(float duration, Ref<SceneObject> invoker) const {
    // Without `setOrigin` the shake gets a null source, and `radius` is passed along regardless.
    const Ref<Transform> source = setOrigin ? origin.GetTransform(invoker) : nullptr;
    return {duration, roughness, magnitude, shakePosition, shakeRotation, source, radius};
}

void ShakeAction::Describe(Fields& fields) {
    fields("roughness", roughness);
    fields("magnitude", magnitude);
    fields("shakePosition", shakePosition);
    fields("shakeRotation", shakeRotation);
    fields("setOrigin", setOrigin);
    fields("origin", origin);
    fields("radius", radius);
}

void ActionCameraShakeBurst::Apply(CameraController& controller, Ref<SceneObject> invoker) {
    controller.AddShake(MakeShake(duration, invoker));
}

void ActionCameraShakeBurst::Describe(Fields& fields) {
    ShakeAction::Describe(fields);
    fields("duration", duration);
}

void ActionCameraShakeSustain::Apply(CameraController& controller, Ref<SceneObject> invoker) {
    // The controller adds a sustained shake at full strength until it is stopped, so no duration
    // is given here. Stopping uses `fadeTime` alone, and the shake settings play no part in it.
    if (type == Type::StartShake) controller.SetSustainShake(MakeShake(0, invoker));
    if (type == Type::StopShake) controller.StopSustainShake(fadeTime);
}

void ActionCameraShakeSustain::Describe(Fields& fields) {
    ShakeAction::Describe(fields);
    fields("type", type);
    fields("fadeTime", fadeTime);
}

}  // namespace Tessera::Cameras
