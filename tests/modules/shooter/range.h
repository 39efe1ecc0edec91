#pragma once

#include "modules/shooter/aiming_base.h"
#include "modules/shooter/ammo.h"
#include "modules/shooter/weapon_muzzle.h"
#include "platform/content/assets.h"
#include "platform/scene/search.h"
#include "tests/modules/characters/stage.h"

namespace Testing {

using namespace Tessera::Shooter;
using ShotType = CharacterShooter::ShotType;

/// `fields`, with a comma in front unless there are none.
inline std::string And(std::string_view fields) { return fields.empty() ? "" : "," + std::string(fields); }

/// An action on the invoker's shooter.
inline std::string Order(std::string_view type, std::string_view fields = {}) {
    return fmt::format(R"({{"$type": "{}", "shooter": "Invoker"{}}})", type, And(fields));
}

/// A cube of side 1 that logs its name when it is shot.
inline std::string Mark(std::string_view name, Vector3 at, std::string_view components = {},
                        std::string_view igniterFields = {}) {
    return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "components": [{{"$type": "BoxCollider"}},
        {{"$type": "Trigger", "igniters": {{"keys": [-1], "values": [{{"$type": "IgniterOnReceiveShot"{}}}]}},
          "items": [{{"actions": [{}]}}]}}{}]}})",
                       name, at.x, at.y, at.z, And(igniterFields), Say(name), And(components));
}

/// A shooter named "Gunner" at the origin, the weapon "Gun", and its ammunition "Rounds", which never strays. The gun's
/// muzzle is at (0, 1, 1) and points forward.
struct Range : World {
    struct Setup {
        /// More fields of "Rounds".
        std::string ammo;
        /// With the project's humanoid as its character, on a floor; otherwise a bare turret.
        bool humanoid = false;
        std::string shooterType = "CharacterShooter";
        /// More components of the gunner.
        std::string components;
        std::vector<WorldOptions::File> files;
    };

    explicit Range(Setup setup)
        : World(
              {.shipped = {"Characters", "Tessera", "Sounds/Rifle.wav", "Sounds/Reload.wav"}, .files = FilesOf(setup)}),
          shooter(Add(GunnerOf(setup))->GetComponent<CharacterShooter>()) {
        StepSeconds(setup.humanoid ? 0.3f : 0.05f);
    }

    /// Runs actions to their end, with the gunner as their invoker.
    void Do(std::string_view actions) { Finish(*this, Begin(actions)); }
    Ref<Actions> Begin(std::string_view actions) { return RunActions(*this, actions, Ref(shooter->Owner())); }

    /// Draws the gun with that many rounds, and aims along its muzzle.
    void Arm(int inClip = 10, int inStorage = 0) {
        Do(Joined(
            Order("ActionWeaponDraw", R"("weapon": "Gun")"),
            Order("ActionAmmo", fmt::format(R"("ammo": "Rounds", "amount": {})", inStorage)),
            Order("ActionAmmo", fmt::format(R"("ammo": "Rounds", "operation": "SetMagazine", "amount": {})", inClip)),
            Order("ActionWeaponAim", R"("aim": "AimMuzzleForward")")));
    }
    void Fire() { Do(Order("ActionWeaponShoot")); }

    /// In the clip, and in storage.
    std::pair<int, int> Rounds(std::string_view ammoID = "rounds") const {
        return {shooter->GetAmmoInClip(ammoID), shooter->GetAmmoInStorage(ammoID)};
    }

    Ref<CharacterShooter> shooter;

private:
    static std::vector<WorldOptions::File> FilesOf(const Setup& setup) {
        std::vector<WorldOptions::File> files = setup.files;
        files.push_back({"Barrel.json", R"({"children": [{"position": [0, 0, 1],
                                                          "components": [{"$type": "WeaponMuzzle"}]}]})"});
        files.push_back({"Gun.json", R"({"$type": "Weapon", "defaultAmmo": "Rounds", "template": "Barrel",
                                         "attachment": "Root", "templatePosition": [0, 1, 0]})"});
        files.push_back({"Rounds.json", R"({"$type": "Ammo", "ammoID": "rounds", "minSpread": 0, "maxSpread": 0)" +
                                            And(setup.ammo) + "}"});
        return files;
    }

    static std::string GunnerOf(const Setup& setup) {
        const std::string own =
            fmt::format(R"({{"$type": "{}", "gid": "gunner"}}{})", setup.shooterType, And(setup.components));
        if (!setup.humanoid) return fmt::format(R"({{"name": "Gunner", "components": [{}]}})", own);
        return fmt::format(
            R"({{"$template": "Characters/Body", "name": "Gunner", "components": [{{"$type": "Character"}}, {}]}}, {})",
            own, Floor());
    }
};

}  // namespace Testing
