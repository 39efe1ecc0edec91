/*
 * Lists the fields of the game's settings asset and of the records inside it, each under a text
 * key. `GameSettings` holds lists of loadouts and augments, and a loadout holds its slots, so each
 * level describes only its own members.
 */
#include "game/combat/game_settings.h"

#include "platform/audio/audio_clip.h"
#include "platform/scene/transform.h"

namespace Gunship {

void WeaponAugment::Describe(Fields& fields) {
    fields("weaponType", weaponType);
    fields("weapon", weapon);
    fields("Icon", Icon);
    fields("IsLaser", IsLaser);
    fields("IsReward", IsReward);
    fields("IsEnergy", IsEnergy);
}

void AmmoAugment::Describe(Fields& fields) {
    // This key is capitalised, unlike the member.
    fields("Ammo", ammo);
    fields("Icon", Icon);
    fields("Crosshair", Crosshair);
    fields("OverrideTemplate", OverrideTemplate);
    fields("IsReward", IsReward);
    fields("OpenClip", OpenClip);
    fields("CloseClip", CloseClip);
    fields("ImpactDamageEffect", ImpactDamageEffect);
    fields("ImpactEvapEffect", ImpactEvapEffect);
}

void PlaceHolder::Describe(Fields& fields) {
    fields("name", name);
    fields("equipment", equipment);
}

void Loadout::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("Slots", Slots);
}

void GameSettings::Describe(Fields& fields) {
    // Most keys here differ from their members, so renaming a member must leave its key alone.
    fields("_Shooter", Shooter);
    fields("_LoadoutID", LoadoutID);
    fields("_Crosshair", Crosshair);
    fields("circleColor", CircleColor);
    fields("backdropColor", BackdropColor);
    fields("_HNConfig", HNConfig);
    fields("_Loadouts", Loadouts);
    fields("_WeaponAugments", WeaponAugments);
    // The key is singular, though the member is a list.
    fields("_AmmoAugment", AmmoAugments);
}

}  // namespace Gunship
