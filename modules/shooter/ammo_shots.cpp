// The half of `Ammo` that takes a shot from the muzzle to whatever it hits.

#include <array>

#include "core/pool/pool_manager.h"
#include "core/runtime/actions_list.h"
#include "core/services/coroutines_manager.h"
#include "modules/characters/animation/character_animator.h"
#include "modules/shooter/aiming_base.h"
#include "modules/shooter/ammo.h"
#include "modules/shooter/shot_delivery.h"
#include "modules/shooter/weapon_muzzle.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace Tessera::Shooter {
namespace {

constexpr float SHOOT_FADE_IN = 0.05f, SHOOT_FADE_OUT = 0.2f;
/// A shorter delay is none.
constexpr float LEAST_DELAY = 0.01f;
/// A cast that starts inside a collider has no point of impact, so it strikes this far ahead of the muzzle.
constexpr float POINT_BLANK = 0.1f;
// Read by `StartedInside` together with the hit's point, as neither is proof alone.
constexpr float INSIDE_DISTANCE = 0.01f;

/// Box-Muller. A draw never reaches 1, so the logarithm is finite.
float RandomNormalDistribution(float errorMargin) {
    // The draw comes from a normal curve around 0 whose standard deviation is `errorMargin`. With
    // u1 = 0.5 and u2 = 0.75 the root is about 1.18 and the sine is 1, so the result is about 1.18
    // margins.
    const float u1 = Random::Value(), u2 = Random::Value();
    return std::sqrt(-2 * std::log(1 - u1)) * std::sin(2 * PI * (1 - u2)) * errorMargin;
}

// Both tests count: a hit far away can lie exactly at the world's origin, and a very near one can
// have a real point.
bool StartedInside(const CastHit& hit) { return hit.distance <= INSIDE_DISTANCE && hit.point == Vector3(); }

// Gives null when there is no template or no pool, so callers may pass an unset template and need
// to check only if they use the result.
Ref<SceneObject> Spawn(Ref<SceneObject> templateObject, Vector3 position, Quaternion rotation) {
    const Ref<PoolManager> pool = templateObject ? PoolManager::Instance() : nullptr;
    return pool ? pool->Pick(templateObject, position, rotation) : nullptr;
}

// The trail is taken by value, so the end points go into a copy and the settings on the shared
// asset stay as they were.
ShootingTrailRenderer::ShootingTrail Between(ShootingTrailRenderer::ShootingTrail trail, Vector3 from, Vector3 to) {
    trail.position1 = from;
    trail.position2 = to;
    return trail;
}

}  // namespace

void Ammo::ShootGeneric(CharacterShooter& shooter, float deviation, ShotType shotType) {
    // The fire rate is stamped as the trigger is pulled, before any `delay`, so a delayed shot
    // holds back the next one from this moment.
    shooter.UpdateShootFireRate(ammoID);
    shooter.PlayAudio(audioShoot);
    if (animationShoot && shooter.animator) {
        shooter.animator->CrossFadeGesture(animationShoot, 1, maskShoot, SHOOT_FADE_IN, SHOOT_FADE_OUT);
    }
    const Transform& muzzle = shooter.MuzzleTransform();
    Spawn(templateMuzzleFlash, muzzle.Position(), muzzle.Rotation());

    // A delay of 0.005 falls below the limit, and the shot is then complete before this method
    // returns.
    if (delay < LEAST_DELAY) return ShootSelection(shooter, deviation, shotType);
    // Deviation and shot type are fixed now, but the aim is not: `GetShootData` reads it when the
    // wait is over, so the shot follows a shooter who has turned meanwhile.
    CoroutinesManager::RunAuthored(ShootSelectionDelayed(shooter, deviation, shotType));
}

Routine Ammo::ShootSelectionDelayed(Ref<CharacterShooter> shooter, float deviation, ShotType shotType) {
    co_yield WaitSeconds{delay};
    // The shooter can be destroyed or switched off during the wait. Its shot is then dropped,
    // though the flash, the sound and the fire rate stamp have already happened.
    if (shooter && shooter->Owner().IsActiveInScene()) ShootSelection(*shooter, deviation, shotType);
}

void Ammo::ShootSelection(CharacterShooter& shooter, float deviation, ShotType shotType) const {
    // Either may have gone since the trigger was pulled.
    if (!shooter.aiming || !shooter.muzzle) return;

    const auto cast = [&](CastType castType) { ShootGenericCast(shooter, deviation, shotType, castType); };
    // A trajectory cast is given no deviation because it follows the computed curve exactly,
    // without random error.
    switch (shootType) {
        case ShootType::Projectile: return ShootProjectile(shooter, deviation);
        case ShootType::Raycast: return cast(CastType::RaycastOne);
        case ShootType::RaycastAll: return cast(CastType::RaycastAll);
        case ShootType::TrajectoryCast: return ShootTrajectoryCast(shooter, shotType);
        case ShootType::SphereCast: return cast(CastType::SphereCastOne);
        case ShootType::SphereCastAll: return cast(CastType::SphereCastAll);
    }
}

// `shooter.aiming` must be set, which `ShootSelection` checks first. Casts start from
// `originRaycast`, while trails and projectiles start from `originWeapon`.
Ammo::ShootData Ammo::GetShootData(const CharacterShooter& shooter) {
    const AimingBase& aiming = *shooter.aiming;
    return {aiming.pointShootingRaycast, aiming.pointShootingWeapon, aiming.GetAimingPosition()};
}

Vector3 Ammo::CalculateError(Ref<SceneObject> invoker, Vector3 origin, Vector3 destination, float deviation) const {
    // At the default spreads a deviation of 0.5 gives 0.08, so over a distance of 50 the standard
    // error is 4 units along each axis. Scaling by distance keeps the angle of the spread alike at
    // any range.
    const float spread = Lerp(minSpread.GetValue(invoker), maxSpread.GetValue(invoker), deviation);
    const float margin = glm::distance(origin, destination) * spread;
    // Braces fix the order of the draws.
    return Vector3{RandomNormalDistribution(margin), RandomNormalDistribution(margin),
                   RandomNormalDistribution(margin)};
}

void Ammo::ShootProjectile(CharacterShooter& shooter, float deviation) const {
    const ShootData data = GetShootData(shooter);
    const WeaponMuzzle& muzzle = *shooter.muzzle;
    if (aimingMode == AimType::Trajectory) {
        // The muzzle alone gives the direction here and the charge gives the speed; no error is
        // added.
        LaunchProjectile(data.originWeapon, muzzle.GetDirection(), trajectory.SpeedAt(shooter.GetCharge()));
    } else if (aimingMode == AimType::None || aimingMode == AimType::Crosshair) {
        const Vector3 error = CalculateError(shooter.Owner(), data.originWeapon, data.destination, deviation);
        // The length of this direction does not matter, since `LaunchProjectile` only turns the
        // projectile along it and takes the speed separately.
        LaunchProjectile(data.originWeapon, data.destination + error - data.originWeapon, projectileVelocity);
    } else {
        return;
    }
    // For a projectile the actions run at the muzzle with the shooter as target, whereas `Strike`
    // runs them at the point of impact on what was hit.
    ExecuteShootActions(shooter.Owner(), muzzle.GetPosition(), muzzle.GetRotation());
}

void Ammo::LaunchProjectile(Vector3 origin, Vector3 direction, float speed) const {
    const Ref<SceneObject> projectile = Spawn(templateProjectile, origin, LookRotation(direction));
    if (const Ref<Rigidbody> body = projectile ? projectile->GetComponent<Rigidbody>() : nullptr) {
        // A pooled body may still spin from its last use, so both its spin and its velocity are
        // set anew.
        body->SetAngularVelocity({});
        body->SetVelocity(projectile->GetTransform().Forward() * speed);
    }
}

void Ammo::ShootGenericCast(CharacterShooter& shooter, float deviation, ShotType shotType, CastType castType) const {
    const bool isSphere = castType == CastType::SphereCastOne || castType == CastType::SphereCastAll;
    const bool pierces = castType == CastType::RaycastAll || castType == CastType::SphereCastAll;
    const ShootData data = GetShootData(shooter);
    // `end` starts as the aimed point with its error and moves to each hit in turn, so the trail
    // stops at the last thing struck, or at the aimed point after a miss.
    Vector3 end = data.destination + CalculateError(shooter.Owner(), data.originRaycast, data.destination, deviation);
    const Ray ray{data.originRaycast, Normalized(end - data.originRaycast)};

    // On the stack, because what is hit may fire back with this same ammunition before the loop is done.
    std::array<CastHit, MAX_CAST_HITS> bufferCastHits;
    const QueryFilter filter{layerMask, triggersMask};
    // Even a shot that stops at its first target collects all hits, because the shooter's own
    // collider may be among them and has to be passed over.
    const int count = isSphere ? Physics::SphereCastAll(ray, radius, bufferCastHits, distance, filter)
                               : Physics::RaycastAll(ray, bufferCastHits, distance, filter);

    for (const CastHit& hit : std::span(bufferCastHits).first(count)) {
        if (&hit.collider->Owner() == &shooter.Owner()) continue;
        // Without a point of impact, `hit.point` would put the effects at the world's origin. The
        // substitute lies along the ray from the weapon, so the direction back is still defined.
        end = StartedInside(hit) ? data.originWeapon + ray.direction * POINT_BLANK : hit.point;
        Strike(shooter, shotType, *hit.collider, end, Normalized(data.originWeapon - end));
        if (!pierces) break;
    }
    if (shootTrail.useShootingTrail) ShootingTrailRenderer::Create(Between(shootTrail, data.originWeapon, end));
}

void Ammo::ShootTrajectoryCast(CharacterShooter& shooter, ShotType shotType) const {
    const Transform& muzzle = shooter.MuzzleTransform();
    // Copied before `Strike`, so the trail begins where the shot left even if the hit sets off
    // something that moves the muzzle.
    const Vector3 start = muzzle.Position();
    const auto result = TrajectoryRenderer::GetTrajectory(muzzle, TrajectoryFor(shooter), shooter.GetCharge());
    const std::vector<Vector3>& points = result.points;
    if (points.empty()) return;

    if (result.hit) {
        // The last stretch of the curve gives the direction of arrival. With fewer than three
        // points it stays zero, and `Strike` then applies no push.
        const Vector3 back = points.size() >= 3 ? Normalized(points[points.size() - 2] - points.back()) : Vector3();
        Strike(shooter, shotType, *result.hit->collider, result.hit->point, back);
    }
    if (shootTrail.useShootingTrail) ShootingTrailRenderer::Create(Between(shootTrail, start, points.back()), result);
}

/// `back` points the way the shot came from, or is zero.
void Ammo::Strike(CharacterShooter& shooter, ShotType shotType, Collider& collider, Vector3 point, Vector3 back) const {
    const Quaternion rotation = LookRotation(back);
    ExecuteShootActions(collider.Owner(), point, rotation);
    DeliverShot(collider.Owner(), shooter, shotType, point);

    const Ref<Rigidbody> body = collider.AttachedBody();
    if (body && !Approximately(pushForce, 0) && !IsZero(back)) {
        // `back` has length 1, so the impulse is as strong as `pushForce`: a force of 5 with
        // `back` at (0, 0, -1) pushes by (0, 0, 5).
        body->AddForceAtPosition(-back * pushForce, point, ForceMode::Impulse);
    }
    Spawn(templateImpactEffect, point, rotation);
}

void Ammo::ExecuteShootActions(Ref<SceneObject> target, Vector3 position, Quaternion rotation) const {
    RunCopy(actionsOnShoot, target, position, rotation);
}

}  // namespace Tessera::Shooter
