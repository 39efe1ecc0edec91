#pragma once

#include "modules/characters/target_character.h"
#include "modules/shooter/dual/dual_shooter_weapon.h"
#include "modules/shooter/logic/weapon_actions.h"

namespace Tessera::Shooter {

/// The base of actions that work a dual shooter. They take a frame, and do not wait for a hand to come up or go down.
class DualShooterAction : public ShooterAction {
public:
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) final;

protected:
    virtual void Perform(DualPlayerShooter& subject) = 0;
};

/// Gives a hand a weapon, or only switches to that hand. Drawing with a hand that is full holsters what it holds.
class ActionDualShooterDraw : public DualShooterAction {
public:
    using Hand = DualPlayerShooter::Hand;
    enum class Mode { Draw, Switch };

    Hand hand = Hand::Right;
    Mode mode = Mode::Draw;
    Ref<DualShooterWeapon> DualWeapon;
    /// For when there is no `DualWeapon`. No `ammo` means the weapon's default, and no `weapon` the hand's own.
    Ref<Weapon> weapon;
    Ref<Ammo> ammo;
    /// Whether the weapon is brought out, or the hand only set up and switched to.
    bool draw = true;
    /// For the editing tools only.
    bool saftey = false;
    /// Handed to the shooter.
    bool secondaryFire = false, isBlindFire = false;

    void Describe(Fields& fields) override;

private:
    void Perform(DualPlayerShooter& subject) override;
    void SetUpDirectly(DualShooterHand& held) const;
};

/// Puts one hand's weapon away.
class ActionDualShooterHolster : public DualShooterAction {
public:
    enum class Hand { Right, Left };

    Hand hand = Hand::Right;

    void Describe(Fields& fields) override;

private:
    void Perform(DualPlayerShooter& subject) override;
};

/// Changes how a dual shooter stands and moves with both hands full. It shows from the next switch on.
class ActionChangeDualShooterState : public DualShooterAction {
public:
    Weapon::State dualEase, dualAiming;
    float dualPitchOffset = 0;
    Ref<AnimationClip> DualReloadAnim, DualShootAnim;
    /// A hand keeps its mask unless one is given here.
    Ref<BodyMask> RightMask, LeftMask;

    void Describe(Fields& fields) override;

private:
    void Perform(DualPlayerShooter& subject) override;
};

/// Changes the rounds of one of the `AmmoClips`; or those of `ammo`, when there is no such clip.
class ActionAmmoClipsAmmo : public ActionAmmo {
public:
    Ref<Ammo> ammoType;
    /// The clip's number, from 0.
    int ammoClips = 0;

    void Describe(Fields& fields) override;

private:
    Ref<Ammo> ChooseAmmo(CharacterShooter& subject) const override;
};

/// Plays a clip as a character's state, choosing it by which hand is active.
class ActionChangeWeaponState : public ShooterAction {
public:
    TargetCharacter character{TargetCharacter::Target::Player};
    CharacterAnimation::Layer layer = CharacterAnimation::Layer::Layer1;
    Ref<BodyMask> avatarMask;
    /// `stateClip` takes the active hand's clip, and is what plays. The left wins if both are active.
    Ref<AnimationClip> stateClip, stateClipL, stateClipR;
    float weight = 1, transitionTime = 0.25f;
    NumberProperty speed{1};

    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Shooter
