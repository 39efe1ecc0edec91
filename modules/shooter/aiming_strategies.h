#pragma once

#include "core/targets/target_scene_object.h"
#include "modules/shooter/aiming_base.h"

// Make one for a shooter, set it up if it takes anything, and hand it over:
//
//     const auto aiming = std::make_shared<AimingAtTarget>(shooter);
//     aiming->Setup(target);
//     shooter.StartAiming(aiming);
namespace Tessera::Shooter {

/// Follows an object: the chest of one that has a character controller. While there is none, it aims straight ahead.
class AimingAtTarget : public AimingBase {
public:
    explicit AimingAtTarget(CharacterShooter& shooter) : AimingBase(shooter, AimTo::Position) {}

    /// The target is resolved with the shooter's object as the invoker.
    virtual void Setup(const TargetSceneObject& newTarget) { target = newTarget; }

protected:
    virtual void UpdateAimToVectorFromTarget();

private:
    void Aim(const WeaponMuzzle& muzzle) override;

    TargetSceneObject target;
};

/// Holds on the spot where the target stood when it was set up.
class AimingAtPosition : public AimingAtTarget {
public:
    using AimingAtTarget::AimingAtTarget;

    void Setup(const TargetSceneObject& newTarget) override;

private:
    void UpdateAimToVectorFromTarget() override {}
};

/// Where the camera looks. Casts start at the camera, while trails and projectiles leave the muzzle.
class AimingCameraDirection : public AimingBase {
public:
    explicit AimingCameraDirection(CharacterShooter& shooter) : AimingBase(shooter, AimTo::Direction) {}

private:
    void Aim(const WeaponMuzzle& muzzle) override;
};

/// Wherever the muzzle happens to point.
class AimingMuzzleForward : public AimingBase {
public:
    explicit AimingMuzzleForward(CharacterShooter& shooter) : AimingBase(shooter, AimTo::Direction) {}

private:
    void Aim(const WeaponMuzzle& muzzle) override;
};

/// For a view from above: level, toward the pointer.
class AimingGroundPlane : public AimingBase {
public:
    explicit AimingGroundPlane(CharacterShooter& shooter) : AimingBase(shooter, AimTo::Direction) {}

private:
    void Aim(const WeaponMuzzle& muzzle) override;
};

/// For a view from above: at whatever is under the pointer, or was last.
class AimingGroundFloor : public AimingBase {
public:
    explicit AimingGroundFloor(CharacterShooter& shooter) : AimingBase(shooter, AimTo::Position) {}

private:
    void Aim(const WeaponMuzzle& muzzle) override;
};

/// For a view from the side: toward the pointer, within an upright plane through the shooter.
class AimingSideScrollPlane : public AimingBase {
public:
    enum class Coordinates { XY, YZ };

    explicit AimingSideScrollPlane(CharacterShooter& shooter) : AimingBase(shooter, AimTo::Direction) {}

    void Setup(Coordinates plane) { coordinates = plane; }

private:
    void Aim(const WeaponMuzzle& muzzle) override;

    Coordinates coordinates = Coordinates::XY;
};

}  // namespace Tessera::Shooter
