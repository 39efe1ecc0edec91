#pragma once

#include "core/saveload/game_save.h"
#include "core/services/global_id.h"
#include "modules/characters/character.h"
#include "modules/shooter/character_ammo_data.h"
#include "modules/shooter/weapon.h"
#include "platform/scene/method_call.h"

namespace Tessera::Shooter {

class AimingBase;
class CharacterAimIK;
class TrajectoryRenderer;
class WeaponMuzzle;

/// Lets its object hold one weapon with one kind of ammunition: draw it, aim, shoot, charge and reload. It counts the
/// rounds, and leaves what a shot does to the `Ammo`. A `Character` beside it is optional, as is that one's animator.
///
/// What it cannot do just now it refuses, quietly. The caller starts its routines, wherever it likes; one that is cut
/// short clears the flags it set.
class CharacterShooter : public GlobalID, public IGameSave {
public:
    /// Filters test these as bit sets, so `Any` lets neither `Hole` nor `Cannon` through.
    enum class ShotType { Normal = 1, Charge, Any, Hole, GunMachine, Missle, RPG, Cannon, Laser };

    using EventWeapon = AuthoredEvent<Ref<Weapon>>;
    using EventAmmo = AuthoredEvent<Ref<Ammo>>;
    using EventActivation = AuthoredEvent<bool>;
    using EventShooter = AuthoredEvent<Ref<Weapon>, Ref<Ammo>>;
    using AmmoListener = CharacterAmmoData::AmmoListener;

    /// The least time that a change of stance is given.
    static constexpr float TRANSITION = 0.2f;
    static constexpr float MIN_RAND_PITCH = 0.9f, MAX_RAND_PITCH = 1.1f;

    EventWeapon eventEquipWeapon, eventUnequipWeapon;
    EventAmmo eventChangeAmmo;
    /// A reset or a load has replaced the ammunition table, and its listeners have gone with the old one.
    Event<> eventNewAmmoData;
    EventActivation eventOnAim;
    EventShooter eventReload, eventShoot, eventChargedShotStart, eventChargedShotStop;

    // Its state, for others to read. Only the shooter and its ammunition write it.
    Ref<Weapon> currentWeapon;
    Ref<Ammo> currentAmmo;
    Ref<Character> character;
    Ref<CharacterAnimator> animator;
    Ref<CharacterAimIK> aimIK;
    CharacterAmmoData ammoData;
    Ref<SceneObject> modelWeapon;
    Ref<WeaponMuzzle> muzzle;
    Ref<TrajectoryRenderer> trajectoryRenderer;
    bool isAiming = false, isChargingShot = false, isReloading = false, isDrawing = false, isHolstering = false;
    /// Null while it is not aiming.
    std::shared_ptr<AimingBase> aiming;
    float chargeShotStartTime = 0;

    /// The one on the player's object, if there is one.
    static Ref<CharacterShooter> OfPlayer();

    // Weapons

    /// Puts the current weapon away and draws `weapon`, if there is one. No `ammo` means the weapon's default.
    Routine ChangeWeapon(Ref<Weapon> weapon, Ref<Ammo> ammo = {});
    Routine EquipWeapon(Ref<Weapon> weapon, Ref<Ammo> ammo = {});
    Routine UnequipWeapon();
    void ChangeAmmo(Ref<Ammo> ammo);
    /// The rounds move when it ends.
    Routine Reload();
    bool IsArmed() const;

    // Aiming

    void StartAiming(std::shared_ptr<AimingBase> strategy);
    void StopAiming();
    /// In degrees; positive is down.
    void SetPitch(float angle);
    void AddPitch(float angle);
    /// False for a shooter without an animator, which has no body to bend.
    bool RequireAimIK();

    // Shooting, which needs aiming

    void Shoot();
    void StartChargedShot();
    void ExecuteChargedShot();
    /// 1 at a full charge, and more after that. 0 while it is not charging.
    float GetCharge() const;
    /// From 0, a perfectly aimed shot, to 1.
    virtual float GetShootDeviation() const;

    // Rounds

    int GetAmmoInClip(std::string_view ammoID) const;
    /// 0 for an id that has no entry, so even infinite ammunition needs one before it reloads. For any other id it is
    /// the largest int while the current ammunition is infinite.
    int GetAmmoInStorage(std::string_view ammoID) const;
    void SetAmmoToClip(std::string_view ammoID, int amount) { ammoData.SetClip(ammoID, amount); }
    void AddAmmoToClip(std::string_view ammoID, int amount) { ammoData.AddClip(ammoID, amount); }
    void SetAmmoToStorage(std::string_view ammoID, int amount) { ammoData.SetStorage(ammoID, amount); }
    void AddAmmoToStorage(std::string_view ammoID, int amount) { ammoData.AddStorage(ammoID, amount); }
    bool CanShootFireRate(std::string_view ammoID, float fireRate) { return ammoData.CanShoot(ammoID, fireRate); }
    void UpdateShootFireRate(std::string_view ammoID) { ammoData.UpdateShotTime(ammoID); }

    /// These listeners belong to the table, and go with it when a reset or a load replaces it.
    void AddListenerStorageChange(const AmmoListener& callback) { ammoData.AddListenerStorageChange(callback); }
    void AddListenerClipChange(const AmmoListener& callback) { ammoData.AddListenerClipChange(callback); }
    void RmvListenerStorageChange(const AmmoListener& callback) { ammoData.RmvListenerStorageChange(callback); }
    void RmvListenerClipChange(const AmmoListener& callback) { ammoData.RmvListenerClipChange(callback); }

    // Looks and sound

    /// Blends into a stance, or out of one. Both give how long to wait for that.
    float ChangeState(const Weapon::State& state, int layer);
    float ResetState(Ref<CharacterState> state, int layer);
    /// From the muzzle, at a slightly random pitch.
    void PlayAudio(Ref<AudioClip> clip) const;
    /// Its own transform while it has no muzzle.
    Transform& MuzzleTransform() const;

    std::string GetUniqueName() const override { return "shooter:" + GetUniqueID(); }
    SaveDataType GetSaveDataType() const override { return SaveDataType::Of<CharacterAmmoData>(); }
    SaveData GetSaveData() override { return ammoData; }
    void ResetData() override;
    void OnLoad(const SaveData& data) override;

    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void FrameStep() override;
    void Disabled() override;
    void Destroyed() override;

protected:
    virtual void OnBeforeEquipWeapon() {}
    virtual void OnAfterEquipWeapon() {}
    virtual void OnBeforeUnequipWeapon() {}
    virtual void OnAfterUnequipWeapon() {}
    virtual void OnStartAimWeapon() {}
    virtual void OnStopAimWeapon() {}
    virtual void OnBeforeShoot() {}
    virtual void OnAfterShoot() {}
    virtual void OnBeforeReload() {}
    virtual void OnAfterReload() {}
    virtual void OnBeforeExecuteChargedShot() {}
    virtual void OnAfterExecuteChargedShot() {}
    virtual std::string GetUniqueID() const { return GetID(); }

    /// The two halves of `Shoot`, for a shooter that has something to do in between. The first makes the shooter's own
    /// tests and runs `OnBeforeShoot`; if it gives true, the second hands the shot to the ammunition.
    bool BeginShot();
    void FinishShot();

    /// Reloading, drawing or holstering.
    bool AreHandsBusy() const { return isReloading || isDrawing || isHolstering; }
    void StopCharge();
    /// Shoots from the muzzle in that model from now on.
    void TakeMuzzleOf(Ref<SceneObject> model);

private:
    void FindCharacter();
    bool IsCharacterFree() const;
    bool IsReady() const { return IsArmed() && !AreHandsBusy() && IsCharacterFree(); }
    bool CanFire() const;
    float LeaveStance();
    float EnterStance(const Weapon::State& ease);
    void Disarm();

    bool joinedSavedGames = false;
};

/// Whether a filter, read as a bit set, lets that type of shot through.
constexpr bool LetsThrough(auto filter, CharacterShooter::ShotType type) { return (int(filter) & int(type)) != 0; }

}  // namespace Tessera::Shooter

template <>
inline constexpr bool Platform::ENUM_IS_BIT_SET<Tessera::Shooter::CharacterShooter::ShotType> = true;
