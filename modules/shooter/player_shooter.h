#pragma once

#include "modules/shooter/precision_shooter.h"

namespace Tessera::Shooter {

/// The shooter of the player's character. Its rounds are saved under one name, so they follow it from scene to scene.
class PlayerShooter : public PrecisionShooter {
protected:
    std::string GetUniqueID() const override { return "player"; }
};

}  // namespace Tessera::Shooter
