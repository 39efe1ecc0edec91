#pragma once

#include "core/services/singleton.h"
#include "core/variables/global_variables_manager.h"
#include "game/combat/aircraft_shooter.h"
#include "modules/shooter/player_shooter.h"
#include "platform/services/object_pools.h"

namespace Gunship {

class AimCursor;
class HomeCanvas;
class SettingCanvas;

/// The game's controller: level flow, pausing, and the aircraft's weapons. It is placed in a scene and lives with it.
///
/// Nothing here decides when a level starts or ends. Authored graphs do, and the one on this object hears the three
/// custom events below.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr std::string_view GraphEvent_GameBegin = "GraphEvent_GameBegin";
    static constexpr std::string_view GraphEvent_NextLevel = "GraphEvent_NextLevel";
    static constexpr std::string_view GraphEvent_BackToTitle = "GraphEvent_BackToTitle";

    /// Copied once for each slot of a loadout, under `shooterParent`, which is made if it is not set.
    Ref<AircraftShooter> shooterTemplate;
    Ref<Transform> shooterParent;
    /// The title's helicopter, standing and flying.
    Ref<SceneObject> idleApache, flyApache;
    /// For graphs.
    Ref<SceneObject> titleBuilding, gameOverObj;

    // The screens and the cursor sign in here.
    Ref<HomeCanvas> titleCanvas;
    Ref<SettingCanvas> settingCanvas;
    Ref<SceneObject> pauseCanvasObj;
    Ref<AimCursor> aimCursor;

    Event<const Loadout&> onInstallLoadout;
    Event<> onUninstallLoadout, onLevelStart, onLevelFinish;

    // None of these three is reset between levels. The HUD writes the last two.
    std::optional<Loadout> CurrentLoadout;
    int CurrentWeapon = -1;
    std::vector<int> LockWeapons;

    /// While the player holds the aim pad.
    bool IsAiming = false;
    bool IsPause = false;
    /// The pool service's own table, from the first frame on.
    std::shared_ptr<PoolTable> Pools;

    Ref<GameSettings> Settings() const { return settings; }

    // Level flow and screens, in game_manager.cpp

    /// Only from the title.
    void ClickGameStart();
    void OnLevelStart();
    void OnLevelFinish();
    void ClickNextLevel();
    void BackToTitle();
    /// Pauses or resumes.
    void ToggleGame();
    void OpenSettingUI();
    void CloseSettingUI();

    /// After that much game time.
    void Wait(float seconds, std::function<void()> callBack);
    RoutineHandle RunThen(Routine routine, std::function<void()> onFinish);

    /// Zero when there is no such global variable.
    template <class T>
    static T GetVariable(std::string_view name) {
        const VariablePtr variable = GlobalVariablesUtilities::Get(name);
        return variable ? variable->Get<T>() : T();
    }
    static int GetSoliderNum();
    static int GetArmorsNum();

    // Weapons, in game_manager_weapons.cpp

    const std::vector<Ref<AircraftShooter>>& Shooters() const { return shooters; }
    /// The selected slot's shooter; without a loadout, the player's own.
    Ref<CharacterShooter> Shooter();
    Ref<PlayerShooter> Player();

    std::optional<Loadout> PickLoadout(int id) const;
    std::optional<WeaponAugment> PickWeaponAugment(Ref<Weapon> weapon) const;
    std::optional<AmmoAugment> PickAmmoAugment(Ref<Ammo> ammo) const;

    /// The slots' shooters are there at once, and get their weapons a moment later.
    void InstallLoadout(Loadout loadout);
    void UninstallLoadout();

    void Shoot();
    void TriggerShoot() { Shoot(); }
    void StopShoot();
    void StartAiming() { IsAiming = true; }
    void StopAiming() { IsAiming = false; }
    /// Seconds between the current shooter's shots; 0 without ammunition.
    float FireRate();
    /// Whether the current weapon fires when the pad is let go.
    bool TryTrigger();

    // In all of these, an index past the slots stands for the player's own shooter.
    Routine SwitchShooter(int index, Ref<Weapon> weapon);
    Routine Reload(int index);
    Routine TryReloadAll();
    bool IsReloading(int index);
    float RemainReloadTime(int index);
    float ReloadDuration(int index);
    int AmmoCount(int index);
    int MaxAmmoCount(int index);
    bool AmmoIsFull(int index) { return AmmoCount(index) >= MaxAmmoCount(index); }
    bool AmmoIsEmpty(int index) { return AmmoCount(index) <= 0; }
    bool AmmoIsInfinite(int index);
    bool IsLocked(int index) const;

    void Enabled() override;
    void FirstFrame() override;
    void FrameStep() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    static constexpr float NOT_RELOADING = -1;

    Routine ApacheFly();
    Routine Preload();
    /// Until every slot's weapon is in its hands, so that a level comes into view armed.
    Routine Arming();

    void MakeShooterParent();
    void Arm(Ref<AircraftShooter> slotShooter, Ref<Weapon> weapon);
    void StopShooterAiming();
    /// Nothing for an index past the slots.
    Ref<AircraftShooter> SlotAt(int index) const;
    Ref<CharacterShooter> ShooterAt(int index);
    Ref<Ammo> AmmoAt(int index);

    Ref<GameSettings> settings;
    std::vector<Ref<AircraftShooter>> shooters;
    /// The slots' weapon changes.
    std::vector<RoutineHandle> arming;
    Ref<AircraftShooter> selected;
    Ref<PlayerShooter> player;
    /// When the player's own shooter was first seen reloading.
    float startTimeReload = NOT_RELOADING;
};

}  // namespace Gunship
