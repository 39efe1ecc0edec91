#pragma once

#include "modules/shooter/dual/dual_shooter_adjuster.h"

namespace Tessera::Shooter {

/// What one hand of a dual wielder holds, and how.
struct DualShooterHand {
    Ref<Weapon> weapon;
    Ref<Ammo> ammo, secondaryAmmo;
    Ref<DualShooterAdjuster> myAdjuster;
    /// The model in this hand.
    Ref<SceneObject> myModel;
    /// The weapon is out, or on its way out.
    bool isEquip = false;
    bool isActive = false;
    /// The parts of the body that this hand's gestures move.
    Ref<BodyMask> mask;
    /// Keeps its own animation even while the other hand is full too.
    bool overrideShootAnim = false, overrideReloadAnim = false;
    /// Such a weapon always has its own stances and place, and leaves the other hand active.
    bool ThrowingWeapon = false;

    // For authored logic to keep and read. The shooter does not act on them.
    Ref<DualShooterAdjuster> myCrouch;
    bool NotDualWieldAble = false;

    void Describe(Fields& fields);
};

}  // namespace Tessera::Shooter
