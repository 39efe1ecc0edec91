#pragma once

#include "core/targets/target_place.h"
#include "core/variables/properties.h"
#include "modules/shooter/aiming_strategies.h"
#include "modules/shooter/logic/shooter_action.h"

namespace Tessera::Shooter {

/// Changes to a weapon, and waits for that. No `ammo` means the weapon's default.
class ActionWeaponDraw : public ShooterAction {
public:
    Ref<Weapon> weapon;
    Ref<Ammo> ammo;

    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
    void Describe(Fields& fields) override;
};

/// Puts the weapon away, and waits for that.
class ActionWeaponHolster : public ShooterAction {
public:
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
};

/// Starts aiming in one of several ways, or stops.
class ActionWeaponAim : public InstantShooterAction {
public:
    enum class AimDirection {
        StopAiming,
        AimCameraDirection,
        AimAtTarget,
        AimAtPosition,
        AimMuzzleForward,
        AimTopDownPlane,
        AimTopDownFloor,
        AimSideScroll
    };

    AimDirection aim = AimDirection::StopAiming;
    /// Its invoker is the shooter's object.
    TargetSceneObject target;
    AimingSideScrollPlane::Coordinates axis = AimingSideScrollPlane::Coordinates::XY;

    void Describe(Fields& fields) override;

private:
    void Perform(CharacterShooter& subject, Ref<SceneObject>) override;
};

/// Tries one shot; or a burst, which waits for the fire rate and is no longer than what the clip holds.
class ActionWeaponShoot : public ShooterAction {
public:
    enum class Mode { Single, Burst };

    Mode mode = Mode::Single;
    NumberProperty burstAmount;

    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
    void Describe(Fields& fields) override;
};

/// Reloads, if there is room in the clip and something to fill it with.
class ActionWeaponReload : public ShooterAction {
public:
    bool waitTillComplete = false;

    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
    void Describe(Fields& fields) override;
};

/// Changes the ammunition, and keeps the weapon.
class ActionWeaponChangeAmmo : public InstantShooterAction {
public:
    Ref<Ammo> ammo;

    void Describe(Fields& fields) override;

private:
    void Perform(CharacterShooter& subject, Ref<SceneObject>) override;
};

/// Begins a charge.
class ActionWeaponStartChargedShot : public InstantShooterAction {
    void Perform(CharacterShooter& subject, Ref<SceneObject>) override { subject.StartChargedShot(); }
};

/// Releases a charge.
class ActionWeaponChargedShotExecute : public InstantShooterAction {
    void Perform(CharacterShooter& subject, Ref<SceneObject>) override { subject.ExecuteChargedShot(); }
};

/// Changes how many rounds a shooter has. A clip can be given more than it is meant to hold.
class ActionAmmo : public InstantShooterAction {
public:
    enum class Operation { AddToStorage, SetStorage, AddToMagazine, SetMagazine };

    Ref<Ammo> ammo;
    Operation operation = Operation::AddToStorage;
    NumberProperty amount;

    void Describe(Fields& fields) override;

protected:
    /// Whose rounds are meant.
    virtual Ref<Ammo> ChooseAmmo(CharacterShooter&) const { return ammo; }

private:
    void Perform(CharacterShooter& subject, Ref<SceneObject> invoker) override;
};

/// Hits one object, or everything in a sphere, in a shooter's name. This is how a projectile or a blast does harm.
class ActionNotifyShot : public ShooterAction {
public:
    enum class TargetType { AreaOfEffect, Target };

    TargetType targetType = TargetType::AreaOfEffect;
    TargetSceneObject target;
    TargetPosition position;
    NumberProperty radius;
    CharacterShooter::ShotType shotType = CharacterShooter::ShotType::Normal;

    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Shooter
