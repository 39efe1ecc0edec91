#pragma once

#include "core/targets/target_scene_object.h"
#include "game/gunship.h"
#include "modules/shooter/ammo.h"
#include "modules/shooter/weapon.h"
#include "platform/base/curve.h"
#include "platform/services/hud_markers.h"

namespace Gunship {

/// An automatic weapon fires while the pad is held. The others fire once when it is let go with a full fire circle.
enum class WeaponTypes { NonAutomatic, SemiAutomatic, Automatic };

/// What the game knows about a weapon, beyond what Tessera does.
struct WeaponAugment {
    WeaponTypes weaponType = WeaponTypes::NonAutomatic;
    Ref<Weapon> weapon;
    Ref<Sprite> Icon;
    bool IsLaser = false;
    /// The HUD shows it locked; and its rounds as a percentage.
    bool IsReward = false, IsEnergy = false;

    void Describe(Fields& fields);
};

/// The same for an ammunition.
struct AmmoAugment {
    Ref<Ammo> ammo;
    Ref<Sprite> Icon, Crosshair;
    /// The template of a laser's beam. Its pool bears its name.
    Ref<Transform> OverrideTemplate;
    bool IsReward = false;
    Ref<AudioClip> OpenClip, CloseClip;
    /// What a beam leaves where it hits; the second on something tagged "Builder".
    Ref<SceneObject> ImpactDamageEffect, ImpactEvapEffect;

    void Describe(Fields& fields);
};

/// One slot of a loadout. It may be empty.
struct PlaceHolder {
    std::string name;
    Ref<Weapon> equipment;

    void Describe(Fields& fields);
};

/// The weapons that the aircraft carries in a level.
struct Loadout {
    int id = 0;
    std::string name;
    std::vector<PlaceHolder> Slots;

    void Describe(Fields& fields);
};

/// The settings of the whole game.
class GameSettings : public Asset {
public:
    /// The object whose `PlayerShooter` is the player's own.
    TargetSceneObject Shooter{TargetSceneObject::Target::Player};
    /// For a level whose own id matches no loadout.
    int LoadoutID = 0;
    Ref<Sprite> Crosshair;
    /// The aim cursor's two rings, by how full they are.
    Gradient CircleColor, BackdropColor;
    Ref<MarkerConfiguration> HNConfig;
    std::vector<Loadout> Loadouts;
    std::vector<WeaponAugment> WeaponAugments;
    std::vector<AmmoAugment> AmmoAugments;

    void Describe(Fields& fields) override;
};

}  // namespace Gunship
