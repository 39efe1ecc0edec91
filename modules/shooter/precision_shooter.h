#pragma once

#include "modules/shooter/character_shooter.h"

namespace Tessera::Shooter {

/// The base of shooters that a player works. Movement and recoil spoil its aim, which settles again while it keeps
/// still, and it shows the crosshair of its ammunition while it aims.
class PrecisionShooter : public CharacterShooter {
public:
    /// The deviation now, where that is heading, and how fast.
    float currPrecision = 0, targPrecision = 0, veloPrecision = 0;

    float GetShootDeviation() const override { return currPrecision; }

    void FrameStep() override;

protected:
    void OnStartAimWeapon() override;
    void OnStopAimWeapon() override;
    void OnAfterShoot() override;

private:
    bool UsesCrosshair() const;
    float FractionOfRunSpeed() const;
    float SmoothingTime() const;
};

}  // namespace Tessera::Shooter
