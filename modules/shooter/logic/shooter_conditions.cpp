/*
 * Answers yes or no about a shooter's clip and weapon, reading the shooter afresh at each check.
 */
#include "modules/shooter/logic/shooter_conditions.h"

#include "modules/shooter/ammo.h"

namespace Tessera::Shooter {

bool ConditionClipIsFull::Check(Ref<SceneObject> target) {
    const auto found = character.GetComponent<CharacterShooter>(target);
    // This is false for both states, so a failed check for "full" does not mean that the clip is
    // empty.
    if (!found || !found->currentAmmo) return false;
    const int rounds = found->GetAmmoInClip(found->currentAmmo->ammoID);
    // At least, not exactly, because a clip can be overfilled: 13 rounds in a clip of 12 still
    // count as full.
    return state == State::IsFull ? rounds >= found->currentAmmo->clipSize : rounds < 1;
}

void ConditionClipIsFull::Describe(Fields& fields) {
    fields("character", character);
    fields("state", state);
}

bool ConditionIsArmed::Check(Ref<SceneObject> target) {
    const auto found = shooter.GetComponent<CharacterShooter>(target);
    return type == (found && found->currentWeapon ? ArmedType::IsArmed : ArmedType::IsUnarmed);
}

void ConditionIsArmed::Describe(Fields& fields) {
    fields("shooter", shooter);
    fields("type", type);
}

}  // namespace Tessera::Shooter
