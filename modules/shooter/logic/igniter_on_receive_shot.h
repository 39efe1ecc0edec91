#pragma once

#include "core/runtime/igniter.h"
#include "core/variables/variable_property.h"
#include "modules/shooter/character_shooter.h"

namespace Tessera::Shooter {

/// Fires when its object, or one above it, is shot. The invoker is the shooter's object, not the one that was hit.
class IgniterOnReceiveShot : public Igniter {
public:
    CharacterShooter::ShotType filterByShotType = CharacterShooter::ShotType::Any;
    /// The shooter's tag, weapon and ammunition. A filter that is not set lets everything through, as does "Untagged".
    std::string filterByTag;
    Ref<Weapon> filterByWeapon;
    Ref<Ammo> filterByAmmo;
    /// Written before the trigger runs, with the igniter's own object as their invoker.
    VariableProperty storeShooter, storeImpactPosition;

    /// A shot from nobody passes no filter on the shooter, and has the igniter's own object as its invoker.
    void OnReceiveShot(Ref<CharacterShooter> shooter, CharacterShooter::ShotType type, Vector3 impact);

    void Describe(Fields& fields) override;

private:
    bool Accepts(Ref<CharacterShooter> shooter) const;
};

}  // namespace Tessera::Shooter
