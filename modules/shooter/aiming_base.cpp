/*
 * Holds what the ways of aiming share. Each frame `Update` puts both shooting points at the muzzle
 * and then calls the strategy's `Aim`, which sets `aimToVector` and may move a point. The getters
 * read that state afterwards, so their answers are as fresh as the last `Update`.
 */
#include "modules/shooter/aiming_base.h"

#include "modules/characters/animation/character_animator.h"
#include "modules/shooter/ammo.h"
#include "modules/shooter/weapon_muzzle.h"
#include "platform/base/log.h"

namespace Tessera::Shooter {
namespace {

constexpr std::string_view ERR_NO_MUZZLE = "<b>Shooter Module Error:</b> Weapon does not have a muzzle component";

}  // namespace

void AimingBase::Update() {
    const Ref<WeaponMuzzle> muzzle = GetMuzzle();
    if (!muzzle) return;
    // Set before `Aim`, so a strategy has to write a point only where it differs from the muzzle.
    pointShootingRaycast = pointShootingWeapon = muzzle->GetPosition();
    Aim(*muzzle);
}

void AimingBase::Stop() { Face(Facing::None); }

Vector3 AimingBase::GetAimingPosition() const {
    return aimTo == AimTo::Position ? aimToVector : pointShootingWeapon + Normalized(aimToVector) * INFINITY_DISTANCE;
}

Vector3 AimingBase::GetAimingDirection() const {
    // A target at (0, 1, 10) seen from a weapon at (0, 1, 4) gives (0, 0, 6), its length being the
    // distance.
    return aimTo == AimTo::Position ? aimToVector - pointShootingWeapon : aimToVector;
}

float AimingBase::GetPitch(Vector3 worldDirection) const {
    const Transform& body = shooter->GetTransform();
    // Dropping the part along the body's right axis leaves pure up and down, so a target off to
    // one side doesn't distort the pitch.
    const Vector3 projected = ProjectOnPlane(worldDirection, body.Right());
    return glm::dot(body.Forward(), projected) < 0 ? 0 : SignedAngle(body.Forward(), projected, body.Right());
}

Ref<WeaponMuzzle> AimingBase::GetMuzzle() const {
    if (!shooter->muzzle) Log::Error(ERR_NO_MUZZLE, shooter->Path());
    return shooter->muzzle;
}

const Transform& AimingBase::ShootingAnchor() const {
    const Ref<Transform> chest = shooter->animator ? shooter->animator->Bone(HumanBone::Chest) : nullptr;
    return chest ? *chest : shooter->GetTransform();
}

Vector3 AimingBase::AtRange(Vector3 direction) const {
    // Without ammunition the range is 0, and so the vector has no length.
    return Normalized(direction) * (shooter->currentAmmo ? shooter->currentAmmo->distance : 0);
}

void AimingBase::Face(Facing facing) const {
    if (shooter->character) shooter->character->characterLocomotion.overrideFaceDirection = facing;
}

void AimingBase::FacePoint(Vector3 point) const {
    if (!shooter->character) return;
    Face(Facing::Target);
    TargetPosition& target = shooter->character->characterLocomotion.overrideFaceDirectionTarget;
    // The kind is set along with the point, since the locomotion's target may have been naming
    // something else.
    target.target = TargetPosition::Target::Position;
    target.targetPosition = point;
}

}  // namespace Tessera::Shooter
