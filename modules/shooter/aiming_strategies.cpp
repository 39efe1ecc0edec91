/*
 * Supplies the `Aim` step for each way of aiming. A strategy works out `aimToVector` from a
 * target, the camera, the muzzle or the pointer, then sets the shooter's pitch, and most also turn
 * the character. Those that use the pointer get a ray from the hooked camera, and the plane-based
 * ones cut it with `MeetPlane`. When the camera is missing, the camera and ground strategies
 * return early and keep the previous `aimToVector`.
 */
#include "modules/shooter/aiming_strategies.h"

#include "core/services/hooks.h"
#include "modules/shooter/weapon_muzzle.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace Tessera::Shooter {
namespace {

/// How far up a character its chest is.
constexpr float CHEST_HEIGHT = 2.0f / 3;

/// Nothing without a hooked camera.
std::optional<Ray> PointerRay() {
    const Ref<HookCamera> hook = HookCamera::Instance();
    const Ref<Camera> camera = hook ? hook->Get<Camera>() : nullptr;
    if (!camera) return {};
    return camera->ScreenPointToRay(Input::MousePosition());
}

std::optional<Vector3> MeetPlane(const Ray& ray, Vector3 pointOnPlane, Vector3 normal) {
    // From a height of 10, looking straight down at a plane at 0, this is -10 / -1 = 10. A ray
    // parallel to the plane divides by zero, takes the fallback 0 and is refused below, as is a
    // plane behind the ray.
    const float distance = DivideOr(glm::dot(pointOnPlane - ray.origin, normal), glm::dot(ray.direction, normal), 0);
    if (distance <= 0 || !std::isfinite(distance)) return {};
    return ray.At(distance);
}

}  // namespace

void AimingAtTarget::UpdateAimToVectorFromTarget() {
    const Ref<Transform> mark = target.GetTransform(shooter->Owner());
    if (!mark) {
        // One unit ahead of the anchor is enough, because the aim is a position and its direction
        // is what counts here.
        aimToVector = ShootingAnchor().Position() + ShootingAnchor().Forward();
        return;
    }
    const Ref<CharacterController> controller = mark->GetComponent<CharacterController>();
    // A controller 1.8 high puts the point 1.2 above the object's position. Without one, the
    // position itself is the mark.
    aimToVector = mark->Position() + UP * (controller ? controller->Height() * CHEST_HEIGHT : 0);
}

void AimingAtTarget::Aim(const WeaponMuzzle&) {
    UpdateAimToVectorFromTarget();
    FacePoint(aimToVector);
    shooter->SetPitch(GetPitch(aimToVector - ShootingAnchor().Position()));
}

void AimingAtPosition::Setup(const TargetSceneObject& newTarget) {
    AimingAtTarget::Setup(newTarget);
    // The qualified name is needed: this class overrides the method with an empty body, so a
    // virtual call would leave `aimToVector` unset. That same empty body keeps the later calls
    // from `Aim` from moving the spot.
    AimingAtTarget::UpdateAimToVectorFromTarget();
}

void AimingCameraDirection::Aim(const WeaponMuzzle&) {
    Face(Facing::CameraDirection);
    const Ref<HookCamera> camera = HookCamera::Instance();
    if (!camera) return;
    // Only the cast's start moves to the camera; `pointShootingWeapon` stays at the muzzle.
    pointShootingRaycast = camera->GetTransform().Position();
    aimToVector = camera->GetTransform().Forward();
    shooter->SetPitch(GetPitch(aimToVector));
}

void AimingMuzzleForward::Aim(const WeaponMuzzle& muzzle) {
    aimToVector = AtRange(muzzle.GetDirection());
    shooter->SetPitch(0);
}

void AimingGroundPlane::Aim(const WeaponMuzzle&) {
    Face(Facing::GroundPlaneCursor);
    const std::optional<Ray> ray = PointerRay();
    if (!ray) return;
    const Vector3 origin = shooter->GetTransform().Position();
    // Both the meeting point and the difference are taken at the shooter's own height, so the
    // result is level. A pointer that misses the plane falls back to `origin`, which makes the
    // difference zero.
    aimToVector = AtRange(ProjectOnPlane(MeetPlane(*ray, origin, UP).value_or(origin) - origin, UP));
    shooter->SetPitch(0);
}

void AimingGroundFloor::Aim(const WeaponMuzzle&) {
    Face(Facing::GroundPlaneCursor);
    const std::optional<Ray> ray = PointerRay();
    if (!ray) return;
    // A miss leaves the earlier point in place, and the pitch below is then worked out again from
    // where the muzzle is now.
    if (const auto hit = Physics::Raycast(*ray, INFINITE, {ALL_LAYERS, TriggerRule::Ignore})) aimToVector = hit->point;
    shooter->SetPitch(GetPitch(Normalized(GetAimingDirection())));
}

void AimingSideScrollPlane::Aim(const WeaponMuzzle& muzzle) {
    // `across` is the normal of the chosen plane and `along` its horizontal axis, so XY play runs
    // along `RIGHT` and YZ play along `FORWARD`.
    const Vector3 across = coordinates == Coordinates::YZ ? RIGHT : FORWARD;
    const Vector3 along = coordinates == Coordinates::YZ ? FORWARD : RIGHT;
    const Vector3 origin = shooter->GetTransform().Position();
    // Brings the cast's start into the shooter's plane: a muzzle held 0.3 to the side of it loses
    // that 0.3, and casts then run within the plane.
    pointShootingRaycast = origin + ProjectOnPlane(pointShootingRaycast - origin, across);

    const std::optional<Ray> ray = PointerRay();
    const std::optional<Vector3> point = ray ? MeetPlane(*ray, origin, across) : std::nullopt;
    const Vector3 direction = point ? *point - pointShootingRaycast : muzzle.GetDirection();
    aimToVector = AtRange(direction);
    shooter->SetPitch(GetPitch(direction));
    // The character faces a point one unit to either side, so it looks squarely along the plane
    // however steep the aim. A direction straight up or down counts as `along`.
    FacePoint(origin + (glm::dot(direction, along) < 0 ? -along : along));
}

}  // namespace Tessera::Shooter
