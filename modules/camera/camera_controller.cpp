/*
 * Moves the camera each frame to where its current motor wants it. ChangeCameraMotor swaps motors
 * and records the starting pose; during a transition LateStep blends from that pose to the motor's
 * latest answer, and afterwards follows the motor directly or with damping. The shake comes last
 * because it is added to the finished pose, which the earlier steps would otherwise overwrite.
 */
#include "modules/camera/camera_controller.h"

#include "core/services/hooks.h"
#include "platform/object/methods.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"

namespace Tessera::Cameras {
namespace {

// Turns `from` toward `to` by the share `t` of the angle between them: 90 apart with t = 0.5 turns
// 45. Equal directions give no axis either, but their angle is 0, so the substitute does no harm.
Vector3 SlerpDirection(Vector3 from, Vector3 to, float t) {
    // Any way round is as short for an about-turn, and one over the top would flip the picture.
    const Vector3 axis = glm::cross(from, to);
    return AngleAxis(Angle(from, to) * t, IsZero(axis) ? LookRotation(from) * UP : axis) * from;
}

// Blends from the current size, not a stored one, so it runs ahead of `progress`: going from 60 to
// 40, a frame at 0.5 gives 50 and the next at 0.75 gives 42.5.
void UpdateLens(const ICameraMotorType& motor, float progress) {
    const Ref<Camera> lens = HookCamera::Find<Camera>();
    if (!lens) return;

    const bool orthographic = motor.projection == ICameraMotorType::Projection::Orthographic;
    float& size = orthographic ? lens->orthographicSize : lens->fieldOfView;
    const float wanted = orthographic ? motor.cameraSize : motor.fieldOfView;
    // There is no half way between two projections.
    size = progress < 1 && lens->orthographic == orthographic ? Lerp(size, wanted, progress) : wanted;
    // Set only now, because the comparison above needs the projection used so far.
    lens->orthographic = orthographic;
}

}  // namespace

Ref<ICameraMotorType> CameraController::CurrentType() const {
    return currentCameraMotor ? currentCameraMotor->cameraMotorType : nullptr;
}

void CameraController::FirstFrame() {
    if (const Ref<ICameraMotorType> motor = CurrentType()) {
        motor->EnableMotor();
        CutTo(*motor, true);
    }
    BeginTransition(LONG_AGO, 0);
}

void CameraController::ChangeCameraMotor(Ref<CameraMotor> cameraMotor, float duration) {
    // Asking for the motor already in charge must not restart its transition.
    if (!cameraMotor || cameraMotor == currentCameraMotor) return;
    if (const Ref<ICameraMotorType> previous = CurrentType()) previous->DisableMotor();
    currentCameraMotor = cameraMotor;
    if (const Ref<ICameraMotorType> motor = CurrentType()) {
        motor->EnableMotor();
        if (Approximately(duration, 0)) CutTo(*motor, false);
    }
    // Comes after any cut, so the recorded start is the pose of this moment. A change halfway
    // through a transition goes on from there without a jump.
    BeginTransition(Time::Now(), duration);
}

void CameraController::BeginTransition(float time, float duration) {
    transitionTime = time;
    transitionDuration = duration;
    transitionInitPosition = GetTransform().Position();
    transitionInitDirection = GetTransform().Forward();
}

void CameraController::CutTo(ICameraMotorType& motor, bool withoutSmoothing) {
    GetTransform().SetPosition(motor.GetPosition(*this, withoutSmoothing));
    LookAlong(motor.GetDirection(*this, withoutSmoothing));
}

void CameraController::LookAlong(Vector3 direction) {
    if (!IsZero(direction)) GetTransform().SetRotation(LookRotation(direction));
}

void CameraController::LateStep() {
    const Ref<ICameraMotorType> motor = CurrentType();
    if (!motor) return;
    const float elapsed = std::max(Time::Now() - transitionTime, 0.0f);
    const float progress = Progress(elapsed, transitionDuration);

    UpdatePosition(*motor, progress);
    // In the frame of a change, a cut has already turned the camera and a blend would still be at
    // its starting direction.
    if (!Approximately(elapsed, 0)) UpdateRotation(*motor, progress);
    if (motor->setCameraProperties) UpdateLens(*motor, progress);
    // Each frame starts from the shaken pose. In a pause nothing would pull it back, and the camera would drift away.
    if (Time::Delta() > 0) UpdateShake();
}

void CameraController::UpdatePosition(ICameraMotorType& motor, float progress) {
    Vector3 position = motor.GetPosition(*this, false);
    // The goal is this frame's position, so the blend follows a moving motor: from 0 toward 10,
    // progress 0.25 gives 2.5; if the goal has moved to 20 by 0.5, it gives 10.
    if (progress < 1) {
        position = Lerp(transitionInitPosition, position, progress);
    } else if (motor.UseSmoothPosition()) {
        position = SmoothDamp(GetTransform().Position(), position, cameraSmoothTime.positionVelocity,
                              cameraSmoothTime.positionDuration, Time::Delta());
    }
    GetTransform().SetPosition(position);
}

void CameraController::UpdateRotation(ICameraMotorType& motor, float progress) {
    Vector3 direction = motor.GetDirection(*this, false);
    if (IsZero(direction)) direction = GetTransform().Forward();
    if (progress < 1) {
        direction = SlerpDirection(transitionInitDirection, direction, progress);
    } else if (motor.UseSmoothRotation()) {
        // Pulling straight back only shortens the forward direction, and would never turn it.
        if (Approximately(direction, -GetTransform().Forward())) direction = GetTransform().Right();
        direction = SmoothDamp(GetTransform().Forward(), direction, cameraSmoothTime.rotationVelocity,
                               cameraSmoothTime.rotationDuration, Time::Delta());
    }
    LookAlong(direction);
}

void CameraController::UpdateShake() {
    // Without a shake the rotation is also spared the round trip through Euler angles.
    if (!sustainShake && shakes.empty()) return;
    Vector3 shift, turn;
    const auto add = [&](CameraShake& shake, float strength) {
        const Vector3 sample = shake.Update(*this) * strength;
        shift += sample * shake.GetInfluencePosition();
        turn += sample * shake.GetInfluenceRotation();
    };
    if (sustainShake) add(*sustainShake, 1);
    // Finished bursts are erased after this loop, as erasing within it would invalidate the
    // iterator.
    for (auto burst = shakes.rbegin(); burst != shakes.rend(); ++burst) add(*burst, burst->GetEasing());
    std::erase_if(shakes, [](const CameraShake& burst) { return burst.IsComplete(); });

    Transform& pose = GetTransform();
    pose.SetLocalPosition(pose.LocalPosition() + shift * CameraShake::COEF_SHAKE_POSITION);
    pose.SetLocalRotation(FromEuler(ToEuler(pose.LocalRotation()) + turn * CameraShake::COEF_SHAKE_ROTATION));
}

void CameraController::StopSustainShake(float fadeTime) {
    // The sustained shake lives on as a burst that lasts `fadeTime`, so it has to be read before
    // the reset empties it. A second call does nothing.
    if (sustainShake) shakes.emplace_back(fadeTime, *sustainShake);
    sustainShake.reset();
}

void CameraController::Describe(Fields& fields) {
    fields("currentCameraMotor", currentCameraMotor);
    fields("cameraSmoothTime", cameraSmoothTime);
}

void CameraController::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("ChangeCameraMotor", &CameraController::ChangeCameraMotor);
    methods("StopSustainShake", &CameraController::StopSustainShake);
}

void CameraController::CameraSmoothTime::Describe(Fields& fields) {
    // The velocities are left out, being running state of the damping.
    fields("positionDuration", positionDuration);
    fields("rotationDuration", rotationDuration);
}

}  // namespace Tessera::Cameras
