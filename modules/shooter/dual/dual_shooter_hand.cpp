/*
 * Lists a hand's authored setup and its running state side by side under their stored names.
 */
#include "modules/shooter/dual/dual_shooter_hand.h"

#include "modules/shooter/ammo.h"

namespace Tessera::Shooter {

void DualShooterHand::Describe(Fields& fields) {
    fields("weapon", weapon);
    fields("ammo", ammo);
    fields("secondaryAmmo", secondaryAmmo);
    fields("myAdjuster", myAdjuster);
    fields("myCrouch", myCrouch);
    // The shooter itself changes this and the next two as it draws, holsters and switches; the
    // rest is setup.
    fields("myModel", myModel);
    fields("isEquip", isEquip);
    fields("isActive", isActive);
    fields("mask", mask);
    fields("overrideShootAnim", overrideShootAnim);
    fields("overrideReloadAnim", overrideReloadAnim);
    fields("ThrowingWeapon", ThrowingWeapon);
    fields("NotDualWieldAble", NotDualWieldAble);
}

}  // namespace Tessera::Shooter
