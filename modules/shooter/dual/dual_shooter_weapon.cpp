/*
 * Turns one weapon asset into the setup of a single hand, choosing clip numbers and adjuster by
 * side. Only the hand's fields change: the shooter's shells take them over at its next switch to
 * that hand.
 */
#include "modules/shooter/dual/dual_shooter_weapon.h"

#include "modules/shooter/dual/ammo_clips.h"

namespace Tessera::Shooter {

void DualShooterWeapon::GiveTo(DualPlayerShooter& shooter, DualPlayerShooter::Hand which) const {
    const bool isLeft = which == DualPlayerShooter::Hand::Left;
    DualShooterHand& hand = shooter.GetHand(which);
    hand.weapon = weapon;
    // The last argument is the fallback. A left hand with `primaryClipLeft` at 1 asks for clip 1
    // of `primaryAmmo`, and gets `primaryAmmo` itself if there is none.
    hand.ammo = AmmoClips::CopyOr(shooter, primaryAmmo, isLeft ? primaryClipLeft : primaryClipRight, primaryAmmo);
    hand.secondaryAmmo =
        AmmoClips::CopyOr(shooter, secondaryAmmo, isLeft ? secondaryClipLeft : secondaryClipRight, secondaryAmmo);
    // An unset `LeftAdjuster` clears the left hand's previous one, while the other hands keep
    // theirs.
    if (isLeft) hand.myAdjuster = LeftAdjuster;
    hand.overrideShootAnim = overrideShootAnim;
    hand.overrideReloadAnim = overrideReloadAnim;
    hand.NotDualWieldAble = SingleWieldOnly;
}

void DualShooterWeapon::Describe(Fields& fields) {
    fields("SingleWieldOnly", SingleWieldOnly);
    fields("Weapon", weapon);
    fields("primaryAmmo", primaryAmmo);
    fields("primaryClipRight", primaryClipRight);
    fields("primaryClipLeft", primaryClipLeft);
    fields("secondaryAmmo", secondaryAmmo);
    fields("secondaryClipRight", secondaryClipRight);
    fields("secondaryClipLeft", secondaryClipLeft);
    fields("LeftAdjuster", LeftAdjuster);
    fields("overrideShootAnim", overrideShootAnim);
    fields("overrideReloadAnim", overrideReloadAnim);
}

}  // namespace Tessera::Shooter
