/*
 * Keeps a rig centred on the followed object and slides a child pivot along the rig's forward axis
 * to set the camera's distance. In each frame `UpdateMotor` settles the wanted angles, eases the
 * rig towards them and then zooms. The physics step separately measures how far out the walls let
 * the camera go, and later zoom updates keep within that. `EnableMotor` sets the rig's pose
 * outright, so a change of motor doesn't start with the rig travelling.
 */
#include "modules/camera/motors/adventure_motor.h"

#include <array>

#include "core/services/hooks.h"
#include "modules/camera/camera_controller.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_time.h"

namespace Tessera::Cameras {
namespace {

/// The rig points at the camera, so to look the way something does, it faces the opposite way.
constexpr float HALF_TURN = 180;
constexpr int MOST_WALL_HITS = 50;

}  // namespace

Transform& CameraMotorTypeAdventure::Pivot() {
    if (!pivot) {
        pivot = SceneObject::Create(Name() + " Pivot", Owner());
        desiredZoom = initialZoom;
        wallConstrainZoom = zoomLimits.y;
        // `SetZoom` calls back into this function, so the pivot must already be assigned here, or
        // the two would call each other without end.
        SetZoom(initialZoom);
    }
    return pivot->GetTransform();
}

void CameraMotorTypeAdventure::SetZoom(float zoom) {
    // The offset is in the rig's space and turns with it: a zoom of 3 and an offset of 0.5 upwards
    // put the pivot 3 out and 0.5 up from the centre.
    Pivot().SetLocalPosition(FORWARD * zoom + pivotOffset);
    targetZoom = zoom;
}

void CameraMotorTypeAdventure::EnableMotor() {
    SteeredMotorType::EnableMotor();
    if (const Ref<Transform> followed = target.GetTransform(Owner())) {
        const Vector2 angles = YawAndPitch(InitialRotation(*followed));
        // `X` holds the yaw and `Y` the pitch. For a starting yaw of 30 the rig faces 210, so the
        // camera, looking back along it, faces 30.
        targetRotationX = angles.x + HALF_TURN;
        targetRotationY = angles.y;
        recoverSpeedX = recoverSpeedY = 0;
        GetTransform().SetPose(followed->Position() + targetOffset, WantedRotation());
    }
    motorEnabled = true;
    wallConstrainZoom = zoomLimits.y;
    desiredZoom = initialZoom;
}

Quaternion CameraMotorTypeAdventure::InitialRotation(const Transform& followed) const {
    if (initialDirection == InitDirection::MotorDirection) return GetTransform().Rotation();
    const Ref<HookCamera> camera = HookCamera::Instance();
    // With no camera to read, this choice falls through to the target's own rotation.
    if (initialDirection == InitDirection::CameraDirection && camera) return camera->GetTransform().Rotation();
    return followed.Rotation();
}

void CameraMotorTypeAdventure::UpdateMotor() {
    const Ref<Transform> followed = target.GetTransform(Owner());
    // Without a target, orbit and zoom input are not read either.
    if (!followed) return;
    UpdateOrbit(*followed);
    UpdateRig(*followed);
    UpdateZoom();
}

void CameraMotorTypeAdventure::UpdateOrbit(const Transform& followed) {
    if (allowOrbitInput && RotationInput(orbitInput)) {
        orbitInputTime = Time::Now();
        // Speed left over from an interrupted recovery would push the next one from its first
        // frame.
        recoverSpeedX = recoverSpeedY = 0;
    }
    // With a timeout of 1.5, input at 10 seconds holds the recovery off until just after 11.5.
    if (autoRepositionBehind && orbitInputTime + autoRepositionTimeout < Time::Now()) RotationRecover(followed);
    // The limits come last, because both the input and the recovery move the angles.
    LimitRotation();
}

void CameraMotorTypeAdventure::RotationRecover(const Transform& followed) {
    const Vector2 angles = YawAndPitch(followed.Rotation());
    const float delta = Time::Delta();
    targetRotationX = SmoothDampAngle(targetRotationX, angles.x + HALF_TURN, recoverSpeedX, autoRepositionSpeed, delta);
    targetRotationY = SmoothDampAngle(targetRotationY, angles.y, recoverSpeedY, autoRepositionSpeed, delta);
}

void CameraMotorTypeAdventure::UpdateRig(const Transform& followed) {
    const Ref<CameraController> controller = HookCamera::Find<CameraController>();
    const float smoothTime = controller ? controller->cameraSmoothTime.positionDuration
                                        : CameraController::CameraSmoothTime::DEFAULT_DURATION;
    Transform& rig = GetTransform();
    const Vector3 centre = followed.PointToWorld(targetOffset);
    // Smoothing the position needs its velocity carried from frame to frame. The rotation needs no
    // such state, as it covers a share of what remains: at a speed of 25 and a frame of 0.02
    // seconds, half.
    rig.SetPose(SmoothDamp(rig.Position(), centre, velocityPosition, smoothTime, Time::Delta()),
                Lerp(rig.Rotation(), WantedRotation(), Time::Delta() * orbitSpeed));
}

void CameraMotorTypeAdventure::UpdateZoom() {
    if (allowZoom) {
        desiredZoom = Clamp(desiredZoom - Input::RawAxis(INPUT_MOUSE_W) * zoomSensitivity, zoomLimits.x, zoomLimits.y);
    }
    // Walls limit the result but not `desiredZoom`, so the camera goes back out by itself. A wish
    // of 6 with a wall limit of 4 gives 4, and 6 again once the limit returns to 10.
    const float currentZoom = std::min(std::max(zoomLimits.x, desiredZoom), wallConstrainZoom);
    SetZoom(Lerp(targetZoom, currentZoom, Time::Delta() * zoomSpeed));
}

void CameraMotorTypeAdventure::PhysicsStep() {
    const bool mindsWalls = motorEnabled && avoidWallClip && HookCamera::Instance();
    // The near limit wins over a closer wall: with limits of 1 and 10, a wall at 0.6 gives 1. An
    // infinite distance becomes 10.
    wallConstrainZoom = mindsWalls ? Clamp(DistanceToWall(), zoomLimits.x, zoomLimits.y) : zoomLimits.y;
}

float CameraMotorTypeAdventure::DistanceToWall() {
    const Vector3 outward = Pivot().Forward();
    // The sphere starts one radius out from the rig's centre, which is why the radius is added
    // back to the hit's distance: a hit at 2 with a radius of 0.4 gives 2.4.
    const Ray ray{GetTransform().Position() + outward * wallClipRadius, outward};
    std::array<CastHit, MOST_WALL_HITS> hitsBuffer;
    const int count =
        Physics::SphereCastAll(ray, wallClipRadius, hitsBuffer, zoomLimits.y, {wallClipLayerMask, TriggerRule::Ignore});

    const Ref<SceneObject> followed = target.GetSceneObject(Owner());
    for (const CastHit& hit : std::span(hitsBuffer).first(count)) {
        // The target's own colliders don't count as walls. With no target, the first hit is taken
        // whatever it belongs to.
        if (!followed || !hit.collider->Owner().IsWithin(*followed)) return hit.distance + wallClipRadius;
    }
    return INFINITE;
}

void CameraMotorTypeAdventure::Describe(Fields& fields) {
    SteeredMotorType::Describe(fields);
    fields("target", target);
    fields("targetOffset", targetOffset);
    fields("pivotOffset", pivotOffset);
    fields("initialDirection", initialDirection);
    fields("allowOrbitInput", allowOrbitInput);
    fields("orbitInput", orbitInput);
    fields("orbitSpeed", orbitSpeed);
    fields("allowZoom", allowZoom);
    fields("zoomSpeed", zoomSpeed);
    fields("initialZoom", initialZoom);
    fields("zoomSensitivity", zoomSensitivity);
    fields("zoomLimits", zoomLimits);
    fields("avoidWallClip", avoidWallClip);
    fields("wallClipRadius", wallClipRadius);
    fields("wallClipLayerMask", wallClipLayerMask);
    fields("autoRepositionBehind", autoRepositionBehind);
    fields("autoRepositionTimeout", autoRepositionTimeout);
    fields("autoRepositionSpeed", autoRepositionSpeed);
}

}  // namespace Tessera::Cameras
