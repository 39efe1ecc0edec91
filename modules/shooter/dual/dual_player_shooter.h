#pragma once

#include "modules/shooter/dual/dual_shooter_hand.h"
#include "modules/shooter/player_shooter.h"

namespace Tessera::Shooter {

/// A player's shooter with a weapon in each hand, and a third to throw.
///
/// A shooter works one weapon and one ammunition. So this one equips a pair of shells once and for all, and a change of
/// hands copies that hand's settings into them.
class DualPlayerShooter : public PlayerShooter {
public:
    enum class Hand { Right, Left, Throw };

    DualShooterHand Right, Left, Throw{.ThrowingWeapon = true};

    // In place of a hand's own, while both hands are full.
    Weapon::State dualEase, dualAiming;
    float dualPitchOffset = 0;
    Ref<AnimationClip> DualReloadAnim, DualShootAnim;

    /// Whether the next switch loads a hand's secondary ammunition.
    bool secondaryFire = false;

    // For authored logic to keep and read. The shooter does not act on them.
    Ref<DualShooterAdjuster> crouch;
    bool isBlindFire = false, isCrouching = false;

    // Its state, for others to read.
    /// False until the shells are equipped, shortly after its first frame. Till then it draws and switches nothing.
    bool DualWieldActive = false;
    bool isDrawingSwitching = false;
    std::shared_ptr<Weapon> ShellWeapon;
    std::shared_ptr<Ammo> ShellAmmo;
    /// The id of the shell ammunition while no hand's is in it.
    std::string DualAmmoId;
    /// A bare muzzle that the shell weapon is first equipped with, and the copy of it that stands in for a model.
    Ref<SceneObject> tempModel, DualModel;

    DualShooterHand& GetHand(Hand which);
    /// The throwing hand is paired with the right.
    static Hand OtherHand(Hand which) { return which == Hand::Right ? Hand::Left : Hand::Right; }

    /// Shoots with `myHand` from now on. With `draw`, its weapon is drawn as well.
    void DualSwitch(Hand myHand, Hand otherHand, bool draw);
    /// Puts the weapon away, and switches to `otherHand` if that holds one, or else to the throwing hand.
    Routine Holster(Hand myHand, Hand otherHand);

    void Describe(Fields& fields) override;
    void Enabled() override;
    void FirstFrame() override;
    void ApplicationQuitting() override;

private:
    bool HasShells() const { return DualWieldActive && ShellWeapon; }

    // Starting up
    void MakeHandMasks();
    Routine myStart();
    Routine EquipShells();

    // Filling the shells
    void EmptyShellWeapon();
    void EmptyShellAmmo();
    void FillShellWeapon(const DualShooterHand& hand, bool isPaired);
    void FillShellAmmo(const DualShooterHand& hand, bool isPaired);

    // Moving the hands
    void EaseAtOnce();
    Routine myDraw(Hand myHand);
    Routine WaitForHand(Hand which);
    void DraworHolster(const DualShooterHand& hand, Ref<AnimationClip> clip, Ref<AudioClip> sound) const;
    void ShootFrom(const DualShooterHand& hand);

    Hand handInShells = Hand::Throw;
    RoutineHandle startUp;
    std::shared_ptr<BodyMask> rightMask, leftMask;
};

}  // namespace Tessera::Shooter
