/*
 * Turns a hit on an object into a run of its trigger. A shot has to pass the filter on its type
 * and then those on its shooter; only then are the shooter and the impact stored and the trigger
 * run, so a rejected shot leaves the stored values as they were.
 */
#include "modules/shooter/logic/igniter_on_receive_shot.h"

#include "modules/shooter/ammo.h"

namespace Tessera::Shooter {

void IgniterOnReceiveShot::OnReceiveShot(Ref<CharacterShooter> shooter, CharacterShooter::ShotType type,
                                         Vector3 impact) {
    if (!LetsThrough(filterByShotType, type) || !Accepts(shooter)) return;
    const Ref<SceneObject> attacker = shooter ? &shooter->Owner() : nullptr;
    storeShooter.Set(attacker, Owner());
    storeImpactPosition.Set(impact, Owner());
    ExecuteTrigger(attacker);
}

bool IgniterOnReceiveShot::Accepts(Ref<CharacterShooter> shooter) const {
    const bool wantsTag = !filterByTag.empty() && filterByTag != "Untagged";
    if (!shooter) return !wantsTag && !filterByWeapon && !filterByAmmo;
    // Weapon and ammunition are compared with what the shooter holds when the hit arrives, which
    // for a slow projectile may differ from what fired it.
    return (!wantsTag || shooter->Owner().Tag() == filterByTag) &&
           (!filterByWeapon || shooter->currentWeapon == filterByWeapon) &&
           (!filterByAmmo || shooter->currentAmmo == filterByAmmo);
}

void IgniterOnReceiveShot::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("filterByShotType", filterByShotType);
    fields("filterByTag", filterByTag);
    fields("filterByWeapon", filterByWeapon);
    fields("filterByAmmo", filterByAmmo);
    fields("storeShooter", storeShooter);
    fields("storeImpactPosition", storeImpactPosition);
}

}  // namespace Tessera::Shooter
