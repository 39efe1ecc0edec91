#pragma once

#include "modules/shooter/dual/dual_player_shooter.h"

namespace Tessera::Shooter {

/// A weapon that either hand can draw, and which of the `AmmoClips` each hand loads it from.
class DualShooterWeapon : public Asset {
public:
    bool SingleWieldOnly = false;
    /// Stored as "Weapon".
    Ref<Weapon> weapon;
    Ref<Ammo> primaryAmmo, secondaryAmmo;
    /// Clip numbers, from 0. The throwing hand uses those of the right.
    int primaryClipRight = 0, primaryClipLeft = 0, secondaryClipRight = 0, secondaryClipLeft = 0;
    Ref<DualShooterAdjuster> LeftAdjuster;
    bool overrideShootAnim = false, overrideReloadAnim = false;

    /// Sets that hand up, without drawing. Where the shooter has no such clip, the hand gets the ammunition itself.
    void GiveTo(DualPlayerShooter& shooter, DualPlayerShooter::Hand which) const;

    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Shooter
