/*
 * Holds one weapon and its ammunition for a scene object and turns requests to draw, aim, fire or
 * reload into timed steps. ChangeWeapon runs UnequipWeapon and then EquipWeapon; each waits once
 * before the model goes or appears and once after. The flags isReloading, isDrawing and
 * isHolstering, together with the character's isBusy, are the shared state that decides what is
 * refused meanwhile. Shots pass through CanFire to the current Ammo, and ammoData keeps the rounds
 * per id, which is also what gets saved. StopAiming and StopCharge must run while the weapon and
 * ammunition are still set.
 */
#include "modules/shooter/character_shooter.h"

#include "core/saveload/save_load_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/database_general.h"
#include "core/services/hooks.h"
#include "modules/characters/animation/character_animator.h"
#include "modules/shooter/aiming_base.h"
#include "modules/shooter/ammo.h"
#include "modules/shooter/character_aim_ik.h"
#include "modules/shooter/weapon_muzzle.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/game_time.h"

namespace Tessera::Shooter {
namespace {

constexpr std::string_view ERR_NO_MUZZLE = "No Muzzle Component found! Make sure your weapon prefab has one";

/// Up to this speed a character counts as standing still.
constexpr float STILL_SPEED = 0.1f;
constexpr float DEVIATION_MOVING = 0.5f, DEVIATION_AIRBORNE = 1;

/// The weapon changes hands in the middle of the clip, so a change of stance is timed in halves.
float HalfTransition(Ref<AnimationClip> clip) {
    // TRANSITION is the floor before halving: a clip of 1 second gives 0.5, while a missing clip
    // or one of 0.1 seconds gives 0.1.
    return std::max(CharacterShooter::TRANSITION, clip ? clip->length : 0) / 2;
}

}  // namespace

Ref<CharacterShooter> CharacterShooter::OfPlayer() {
    const Ref<HookPlayer> player = HookPlayer::Instance();
    return player ? player->GetComponent<CharacterShooter>() : nullptr;
}

// Lifetime

void CharacterShooter::Created() {
    GlobalID::Created();
    // Already now, since logic that runs before our first frame may draw a weapon.
    FindCharacter();
}

void CharacterShooter::FirstFrame() {
    FindCharacter();
    joinedSavedGames = true;
    if (const auto saves = SaveLoadManager::Instance()) saves->Initialize(*this);
}

// Without a Character the animator stays null even if the object has one, which turns off stance
// blending and the aim IK alike.
void CharacterShooter::FindCharacter() {
    character = GetComponent<Character>();
    animator = character ? GetComponent<CharacterAnimator>() : nullptr;
}

void CharacterShooter::FrameStep() {
    // The local copy keeps the strategy alive through its own Update, which might end in
    // StopAiming and so reset the member.
    if (const std::shared_ptr<AimingBase> strategy = aiming) strategy->Update();
}

// Acts only when the object itself has gone inactive; switching off just this component leaves a
// charge running.
void CharacterShooter::Disabled() {
    // One that comes back from a pool must not find its trigger still held. Nothing is released, so no logic runs.
    if (Owner().IsActiveInScene() || !std::exchange(isChargingShot, false)) return;
    if (trajectoryRenderer) Destroy(trajectoryRenderer->Owner());
}

void CharacterShooter::Destroyed() {
    // One that never joined was never restored either, and would put an empty table in place of the saved rounds.
    if (exitingApplication || !joinedSavedGames) return;
    if (const auto saves = SaveLoadManager::Instance()) saves->OnDestroyIGameSave(*this);
}

void CharacterShooter::ResetData() {
    ammoData = {};
    // Raised after the new table is in place, since listeners such as AmmoClips::ListenToStorage
    // sign up again on ammoData and would otherwise be lost with the old one.
    eventNewAmmoData.Invoke();
}

// Data of another type leaves an empty table rather than the old one, and the event is raised
// either way.
void CharacterShooter::OnLoad(const SaveData& data) {
    ammoData = {};
    // Shot times are left behind: they were read off another run's clock.
    if (const auto* loaded = data.If<CharacterAmmoData>()) {
        for (const auto& [ammoID, rounds] : *loaded) ammoData.Add(ammoID, {rounds.inStorage, rounds.inClip});
    }
    eventNewAmmoData.Invoke();
}

// Weapons

bool CharacterShooter::IsArmed() const { return currentWeapon && currentAmmo; }

bool CharacterShooter::IsCharacterFree() const {
    return !character || (character->IsControllable() && !character->characterLocomotion.isBusy);
}

// These routines may run on a host that outlives us, which is why they look at `Exists()` after every wait.

Routine CharacterShooter::ChangeWeapon(Ref<Weapon> weapon, Ref<Ammo> ammo) {
    RequireAimIK();
    if (AreHandsBusy() || !IsCharacterFree()) co_return;

    // Covers the moment between holstering and drawing, when neither hand flag is set.
    if (character) character->characterLocomotion.isBusy = true;
    // Holds its own reference to the character, so that isBusy is cleared even if the shooter is
    // gone by then or the routine is cut short.
    const ScopeExit release([held = character] {
        if (held) held->characterLocomotion.isBusy = false;
    });
    // Comes before the holster, as StopAiming needs the weapon still set to go back to its ease
    // stance.
    if (isAiming) StopAiming();
    StopCharge();

    co_yield UnequipWeapon();
    if (Exists()) co_yield EquipWeapon(weapon, ammo);
}

// Also runs with empty hands: the wait is then 0, but the hooks and the event still fire, the
// event with a null weapon. Cut short in the first wait, it leaves the weapon in hand.
Routine CharacterShooter::UnequipWeapon() {
    OnBeforeUnequipWeapon();
    const float wait = currentWeapon ? LeaveStance() : 0;

    isHolstering = true;
    const ScopeExit finish([this] { isHolstering = false; });
    co_yield WaitSeconds{wait};
    if (!Exists()) co_return;

    eventUnequipWeapon.Invoke(currentWeapon);
    Destroy(modelWeapon);
    // Declared after finish and so run before it: the weapon is cleared while isHolstering still
    // holds off other actions. From here on a cut still disarms, since the model is gone.
    const ScopeExit disarm([this] { Disarm(); });
    if (currentAmmo) currentAmmo->RemoveAmmoTemplate(*this);
    OnAfterUnequipWeapon();
    co_yield WaitSeconds{wait};
}

Routine CharacterShooter::EquipWeapon(Ref<Weapon> weapon, Ref<Ammo> ammo) {
    if (!weapon) co_return;
    currentWeapon = weapon;
    // Has to come before isDrawing is set, because ChangeAmmo refuses while the hands are busy.
    ChangeAmmo(ammo ? ammo : weapon->defaultAmmo);
    OnBeforeEquipWeapon();
    const float wait = EnterStance(weapon->ease);

    isDrawing = true;
    bool isInHand = false;
    const ScopeExit finish([&] {
        isDrawing = false;
        // Or it would count as armed, with no muzzle to fire from.
        if (!isInHand) Disarm();
    });
    co_yield WaitSeconds{wait};
    if (!Exists()) co_return;

    eventEquipWeapon.Invoke(currentWeapon);
    modelWeapon = currentWeapon->EquipWeapon(GetTransform(), animator);
    TakeMuzzleOf(modelWeapon);
    isInHand = true;
    if (currentAmmo && GetAmmoInClip(currentAmmo->ammoID) > 0) currentAmmo->AddAmmoTemplate(*this);
    OnAfterEquipWeapon();
    co_yield WaitSeconds{wait};
}

/// Gives the time until the weapon is out of the hand.
float CharacterShooter::LeaveStance() {
    const Ref<CharacterState> playing =
        animator && currentWeapon->aiming.state ? animator->GetState(Weapon::STATE_LAYER_IDLE) : nullptr;
    const float wait = playing && playing->exitClip ? ResetState(playing, Weapon::STATE_LAYER_IDLE) : 0;
    PlayAudio(currentWeapon->audioHolster);
    if (aimIK) aimIK->SetWeapon({}, {});
    return wait;
}

/// Gives the time until the weapon is in the hand.
float CharacterShooter::EnterStance(const Weapon::State& ease) {
    const float transition = ChangeState(ease, Weapon::STATE_LAYER_IDLE);
    PlayAudio(currentWeapon->audioDraw);
    if (aimIK) aimIK->SetWeapon(currentWeapon, currentAmmo);
    return ease.state && ease.state->enterClip ? transition : 0;
}

void CharacterShooter::Disarm() {
    currentWeapon = {};
    currentAmmo = {};
}

void CharacterShooter::TakeMuzzleOf(Ref<SceneObject> model) {
    muzzle = model ? model->GetComponentInChildren<WeaponMuzzle>() : nullptr;
    if (muzzle) muzzle->Setup(this);
}

void CharacterShooter::ChangeAmmo(Ref<Ammo> ammo) {
    RequireAimIK();
    if (AreHandsBusy()) return;
    StopCharge();
    currentAmmo = ammo;
    eventChangeAmmo.Invoke(ammo);
}

// Checks that there is a round to move and room in the clip, then waits for the ammunition's own
// routine before the counts change. A reload that is cut short moves no rounds.
Routine CharacterShooter::Reload() {
    if (!IsReady()) co_return;
    // Noted now, since a dual wielder's ammunition takes on another id and size when it changes hands.
    const Ref<Ammo> ammo = currentAmmo;
    const std::string ammoID = ammo->ammoID;
    const int clipSize = ammo->clipSize;
    const bool infiniteAmmo = ammo->infiniteAmmo;
    if (GetAmmoInStorage(ammoID) < 1 || GetAmmoInClip(ammoID) >= clipSize) co_return;

    OnBeforeReload();
    RequireAimIK();
    StopCharge();
    {
        isReloading = true;
        const ScopeExit finish([this] { isReloading = false; });
        co_yield ammo->Reload(this);
    }
    if (!Exists()) co_return;
    ammoData.Reload(ammoID, clipSize, infiniteAmmo);
    OnAfterReload();
}

// Aiming

void CharacterShooter::StartAiming(std::shared_ptr<AimingBase> strategy) {
    if (!IsArmed() || !IsCharacterFree()) return;
    RequireAimIK();
    // Of the three hand flags only these two stand in the way; aiming may start during a reload.
    if (isDrawing || isHolstering) return;
    StopCharge();

    aiming = strategy;
    isAiming = true;
    // A shot may follow in this very frame, and must find the strategy's points set.
    if (strategy && muzzle) strategy->Update();
    ChangeState(currentWeapon->aiming, Weapon::STATE_LAYER_AIM);
    if (aimIK) aimIK->SetState(currentWeapon->aiming);
    eventOnAim.Invoke(true);
    OnStartAimWeapon();
}

void CharacterShooter::StopAiming() {
    // Does nothing once disarmed, as the ease stance is read from currentWeapon. It does not test
    // isAiming, so a call without aiming still sends eventOnAim with false.
    if (!IsArmed()) return;
    RequireAimIK();
    if (aiming) aiming->Stop();
    StopCharge();

    isAiming = false;
    aiming.reset();
    if (animator) ResetState(animator->GetState(Weapon::STATE_LAYER_AIM), Weapon::STATE_LAYER_AIM);
    if (aimIK) aimIK->SetState(currentWeapon->ease);
    eventOnAim.Invoke(false);
    OnStopAimWeapon();
}

void CharacterShooter::SetPitch(float angle) {
    if (currentWeapon && RequireAimIK()) aimIK->SetAimAngle(angle);
}

void CharacterShooter::AddPitch(float angle) {
    if (currentWeapon && RequireAimIK()) aimIK->AddAimAngle(angle);
}

// Adds the IK on first use, to the object that holds the inner animator, which need not be this
// one, and sets it up only then.
bool CharacterShooter::RequireAimIK() {
    if (!animator || !animator->animator) return false;
    if (!aimIK) {
        aimIK = animator->animator->Owner().AddComponent<CharacterAimIK>();
        aimIK->Setup(this);
    }
    return true;
}

// Shooting

bool CharacterShooter::CanFire() const {
    // A burst runs on the routine host, and would go on after its shooter has gone back to the pool.
    if (!IsReady() || !Owner().IsActiveInScene()) return false;
    if (!muzzle) Log::Error(ERR_NO_MUZZLE, Path());
    return bool(muzzle);
}

void CharacterShooter::Shoot() {
    if (BeginShot()) FinishShot();
}

// A charge in progress shuts out normal shots. It is tested first, so that no missing muzzle is
// logged for them.
bool CharacterShooter::BeginShot() {
    if (isChargingShot || !CanFire()) return false;
    OnBeforeShoot();
    RequireAimIK();
    return true;
}

void CharacterShooter::FinishShot() {
    // Tests the ammunition again because OnBeforeShoot, or what a derived shooter does between the
    // halves, may have changed it. When Ammo::Shoot gives false, OnAfterShoot is left out, so the
    // two hooks need not come in pairs.
    if (currentAmmo && currentAmmo->Shoot(*this, GetShootDeviation(), ShotType::Normal)) OnAfterShoot();
}

void CharacterShooter::StartChargedShot() {
    if (!CanFire()) return;
    RequireAimIK();
    currentAmmo->StartChargedShot(*this);
}

void CharacterShooter::ExecuteChargedShot() {
    if (!CanFire()) return;
    OnBeforeExecuteChargedShot();
    OnBeforeShoot();
    RequireAimIK();
    if (!currentAmmo->ExecuteChargedShot(*this, GetShootDeviation())) return;
    OnAfterExecuteChargedShot();
    OnAfterShoot();
}

void CharacterShooter::StopCharge() {
    if (currentAmmo) currentAmmo->StopCharge(*this);
}

// With a charge time of 2 seconds, 1.5 seconds of holding give 0.75 and 3 seconds give 1.5;
// nothing here caps it.
float CharacterShooter::GetCharge() const {
    if (!isChargingShot || !IsArmed()) return 0;
    return DivideOr(Time::Now() - chargeShotStartTime, currentAmmo->chargeTime.GetValue(Owner()), 1);
}

// Speed is tested first, so a character at 0.05 gets 0 even in the air. At 3 it gets 0.5 on the
// ground and 1 off it, and without a character the aim is perfect.
float CharacterShooter::GetShootDeviation() const {
    if (!character || glm::length(character->characterState.forwardSpeed) <= STILL_SPEED) return 0;
    return character->IsGrounded() ? DEVIATION_MOVING : DEVIATION_AIRBORNE;
}

// Rounds

int CharacterShooter::GetAmmoInClip(std::string_view ammoID) const {
    const auto* rounds = ammoData.Find(ammoID);
    return rounds ? rounds->inClip : 0;
}

int CharacterShooter::GetAmmoInStorage(std::string_view ammoID) const {
    const auto* rounds = ammoData.Find(ammoID);
    if (!rounds) return 0;
    return currentAmmo && currentAmmo->infiniteAmmo ? std::numeric_limits<int>::max() : rounds->inStorage;
}

// Looks and sound

float CharacterShooter::ChangeState(const Weapon::State& state, int layer) {
    // With no state nothing is blended, yet the caller is still given 0.2 seconds. With one, the
    // time follows the clip even if there is no animator to play it.
    if (!state.state) return TRANSITION;
    const float time = HalfTransition(state.state->enterClip);
    if (animator) animator->SetState(state.state, state.mask, 1, time, 1, layer);
    return time;
}

float CharacterShooter::ResetState(Ref<CharacterState> state, int layer) {
    if (!state) return TRANSITION;
    const float time = HalfTransition(state->exitClip);
    if (animator) animator->ResetState(time, layer);
    return time;
}

void CharacterShooter::PlayAudio(Ref<AudioClip> clip) const {
    const Ref<AudioManager> audio = clip ? AudioManager::Instance() : nullptr;
    if (!audio) return;
    audio->PlaySound3D(clip, 0, MuzzleTransform().Position(), 1, Random::Range(MIN_RAND_PITCH, MAX_RAND_PITCH), 1,
                       DatabaseGeneral::Load()->soundAudioMixer);
}

Transform& CharacterShooter::MuzzleTransform() const { return muzzle ? muzzle->GetTransform() : GetTransform(); }

void CharacterShooter::Describe(Fields& fields) {
    GlobalID::Describe(fields);
    fields("currentWeapon", currentWeapon);
    fields("currentAmmo", currentAmmo);
    fields("eventEquipWeapon", eventEquipWeapon);
    fields("eventUnequipWeapon", eventUnequipWeapon);
    fields("eventChangeAmmo", eventChangeAmmo);
    fields("eventOnAim", eventOnAim);
    fields("eventReload", eventReload);
    fields("eventShoot", eventShoot);
    fields("eventChargedShotStart", eventChargedShotStart);
    fields("eventChargedShotStop", eventChargedShotStop);
    fields("ammoData", ammoData);
    fields("modelWeapon", modelWeapon);
    fields("muzzle", muzzle);
}

}  // namespace Tessera::Shooter
