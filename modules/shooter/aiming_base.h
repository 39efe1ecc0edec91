#pragma once

#include "modules/shooter/character_shooter.h"

namespace Tessera::Shooter {

/// A way of aiming. Each frame it says where shots start and where they go, and turns the shooter's character that way.
class AimingBase {
public:
    enum class AimTo { Direction, Position };

    /// How far off a direction's aiming position lies.
    static constexpr float INFINITY_DISTANCE = 1000;

    /// Where casts start, and where projectiles and trails do.
    Vector3 pointShootingRaycast, pointShootingWeapon;
    /// What `aimToVector` is.
    const AimTo aimTo;
    Vector3 aimToVector;

    virtual ~AimingBase() = default;

    /// The shooter calls this each frame. Without a muzzle it logs an error and does nothing more.
    void Update();
    /// Lets the character face as it likes again.
    virtual void Stop();

    Vector3 GetAimingPosition() const;
    /// Not normalised.
    Vector3 GetAimingDirection() const;
    /// How many degrees the direction points below the shooter's forward axis. 0 for one that points behind it.
    float GetPitch(Vector3 worldDirection) const;
    /// Logs an error when there is none.
    Ref<WeaponMuzzle> GetMuzzle() const;

protected:
    using Facing = CharacterLocomotion::OVERRIDE_FACE_DIRECTION;

    AimingBase(CharacterShooter& shooter, AimTo aimTo) : aimTo(aimTo), shooter(shooter) {}

    /// The strategy's own part of a frame. Both shooting points have just been put at the muzzle.
    virtual void Aim(const WeaponMuzzle& muzzle) = 0;

    /// The chest; or the shooter itself when it has none, as a turret has not.
    const Transform& ShootingAnchor() const;
    /// That direction, as long as the ammunition's range.
    Vector3 AtRange(Vector3 direction) const;
    /// Both do nothing without a character.
    void Face(Facing facing) const;
    void FacePoint(Vector3 point) const;

    Ref<CharacterShooter> shooter;
};

}  // namespace Tessera::Shooter
