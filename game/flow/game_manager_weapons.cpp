/*
 * Gives the aircraft one shooter for each slot of a loadout and passes firing, reloading and
 * ammunition questions on to the right one. Installing creates the shooters at once; a timer then
 * calls Arm for each, while Arming watches the weapon changes through the shared `arming` list.
 * Firing goes to the `selected` slot, or to the player's own shooter while `shooters` is empty,
 * whereas calls with an index find theirs through SlotAt and ShooterAt.
 */
#include <fmt/format.h>

#include "game/flow/game_manager.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/transform.h"
#include "platform/services/scene_collections.h"

namespace Gunship {
namespace {

// The slots' timers and the wait in Arming share this, so that Arming looks at `arming` only after
// the slots have filled it.
constexpr float ARM_AFTER = 0.25f;

template <class Record, class Key>
std::optional<Record> FirstWith(const std::vector<Record>& records, Key Record::*field, Key key) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? std::nullopt : std::optional(*found);
}

void SetCanFire(bool canFire) {
    if (const VariablePtr flag = GlobalVariablesUtilities::Get("CanFire")) flag->Set(Variable::DataType::Bool, canFire);
}

/// A shooter's routines run on the shooter, so that they stop with it when the loadout changes.
Routine ChangeWeaponOf(Ref<CharacterShooter> shooter, Ref<Weapon> weapon) {
    co_yield shooter->StartOwn(shooter->ChangeWeapon(weapon, {}));
}

RoutineHandle StartReload(Ref<CharacterShooter> shooter) {
    return shooter ? shooter->StartOwn(shooter->Reload()) : RoutineHandle();
}

}  // namespace

Ref<PlayerShooter> GameManager::Player() {
    if (!player && settings) player = settings->Shooter.GetComponent<PlayerShooter>(Owner());
    return player;
}

Ref<CharacterShooter> GameManager::Shooter() {
    return shooters.empty() ? Ref<CharacterShooter>(Player()) : Ref<CharacterShooter>(selected);
}

std::optional<Loadout> GameManager::PickLoadout(int id) const {
    return settings ? FirstWith(settings->Loadouts, &Loadout::id, id) : std::nullopt;
}

// A null weapon is turned away first, since it would match an augment whose own weapon is unset.
std::optional<WeaponAugment> GameManager::PickWeaponAugment(Ref<Weapon> weapon) const {
    return settings && weapon ? FirstWith(settings->WeaponAugments, &WeaponAugment::weapon, weapon) : std::nullopt;
}

std::optional<AmmoAugment> GameManager::PickAmmoAugment(Ref<Ammo> ammo) const {
    return settings && ammo ? FirstWith(settings->AmmoAugments, &AmmoAugment::ammo, ammo) : std::nullopt;
}

void GameManager::InstallLoadout(Loadout loadout) {
    UninstallLoadout();
    CurrentLoadout = loadout;
    if (!shooterParent) MakeShooterParent();
    for (const PlaceHolder& slot : loadout.Slots) {
        const Ref<AircraftShooter> shooter = Instantiate(shooterTemplate, {shooterParent->Owner()});
        shooter->UniqueID = fmt::format("slot-{}", shooters.size());
        shooter->Owner().SetActive(true);
        // Captures the weapon by value because `slot` refers into a parameter that is gone when
        // the timer fires.
        Wait(ARM_AFTER, [this, shooter, weapon = slot.equipment] { Arm(shooter, weapon); });
        shooters.push_back(shooter);
    }
    if (!shooters.empty()) selected = shooters.front();
    // Drops the handles of the previous loadout, or Arming would wait for them too. The new ones
    // come later, from the timers.
    arming.clear();
    SceneCollections::HoldCover(StartOwn(Arming()));
    onInstallLoadout.Invoke(loadout);
}

// Calling Player() also fills `player`, which the last line reads. Holder and player then share a
// parent, so equal local positions put them in one place.
void GameManager::MakeShooterParent() {
    // Without a player there is nothing to sit beside, and the holder goes with the controller.
    const Ref<SceneObject> parent = Player() ? player->Owner().Parent() : Ref<SceneObject>(Owner());
    shooterParent = SceneObject::Create("Shootes", parent)->GetTransform();
    if (player) shooterParent->SetLocalPosition(player->GetTransform().LocalPosition());
}

// The shooter may have been destroyed while the timer ran, and a slot may have no weapon; either
// way nothing is armed.
void GameManager::Arm(Ref<AircraftShooter> slotShooter, Ref<Weapon> weapon) {
    if (!slotShooter || !weapon) return;
    slotShooter->ResetData();
    // An ammunition needs an entry, even an empty one, before it can be reloaded.
    if (weapon->defaultAmmo) slotShooter->AddAmmoToStorage(weapon->defaultAmmo->ammoID, 0);
    // The handle covers the weapon change. The reload after it is merely started, so Arming does
    // not wait for it.
    arming.push_back(RunThen(ChangeWeaponOf(slotShooter, weapon), [slotShooter] {
        if (slotShooter && slotShooter->AutoReload()) StartReload(slotShooter);
    }));
}

Routine GameManager::Arming() {
    co_yield WaitSeconds{ARM_AFTER};
    // The slots' steps are due at the same moment, and have begun by the next frame.
    co_yield NextFrame{};
    while (std::ranges::any_of(arming, &RoutineHandle::IsRunning)) co_yield NextFrame{};
}

void GameManager::UninstallLoadout() {
    StopShooterAiming();
    for (const Ref<AircraftShooter> shooter : std::exchange(shooters, {})) {
        if (shooter) Destroy(shooter->Owner());
    }
    selected = {};
    onUninstallLoadout.Invoke();
}

void GameManager::StopShooterAiming() {
    if (const Ref<CharacterShooter> shooter = Shooter()) shooter->StopAiming();
}

void GameManager::Shoot() {
    SetCanFire(true);
    const Ref<CharacterShooter> shooter = Shooter();
    if (const auto aircraft = shooter.As<AircraftShooter>()) return aircraft->Shoot();
    if (shooter) shooter->Shoot();
}

void GameManager::StopShoot() {
    SetCanFire(false);
    if (const auto aircraft = Shooter().As<AircraftShooter>()) aircraft->StopShoot();
}

// Turns shots per second into a gap: a rate of 4 gives 0.25 seconds.
float GameManager::FireRate() {
    const Ref<Ammo> ammo = Shooter() ? Shooter()->currentAmmo : nullptr;
    return ammo ? DivideOr(1, ammo->fireRate.GetValue(Owner()), INFINITE) : 0;
}

// Relies on the order of WeaponTypes: what stands before Automatic fires on release. Without an
// augment the answer is no.
bool GameManager::TryTrigger() {
    const std::optional<WeaponAugment> augment = PickWeaponAugment(Shooter() ? Shooter()->currentWeapon : nullptr);
    return augment && augment->weaponType < WeaponTypes::Automatic;
}

// The cast turns a negative index into a huge one, so one comparison rejects both ends.
Ref<AircraftShooter> GameManager::SlotAt(int index) const {
    return std::size_t(index) < shooters.size() ? shooters[index] : nullptr;
}

// With two slots, 1 gives the second slot and 2 the player, but -1 counts as below the slots and
// gives null.
Ref<CharacterShooter> GameManager::ShooterAt(int index) {
    return index < std::ssize(shooters) ? Ref<CharacterShooter>(SlotAt(index)) : Ref<CharacterShooter>(Player());
}

Ref<Ammo> GameManager::AmmoAt(int index) { return ShooterAt(index) ? ShooterAt(index)->currentAmmo : nullptr; }

// An index past the slots leaves the selection alone and changes the player's weapon. A weapon
// already in hand is not changed again.
Routine GameManager::SwitchShooter(int index, Ref<Weapon> weapon) {
    StopShooterAiming();
    if (index < std::ssize(shooters)) selected = SlotAt(index);
    const Ref<CharacterShooter> shooter = ShooterAt(index);
    if (shooter && shooter->currentWeapon != weapon) co_yield ChangeWeaponOf(shooter, weapon);
}

Routine GameManager::Reload(int index) {
    co_yield StartReload(SlotAt(index));
    co_yield StartReload(Player());
}

// The slots reload side by side; the routine waits for the player's reload alone.
Routine GameManager::TryReloadAll() {
    for (int i = 0; i < std::ssize(shooters); ++i) StartReload(shooters[i]);
    co_yield StartReload(Player());
}

bool GameManager::IsReloading(int index) { return ShooterAt(index) && ShooterAt(index)->isReloading; }

float GameManager::RemainReloadTime(int index) {
    if (const Ref<AircraftShooter> slot = SlotAt(index)) return slot->RemainReloadTime();
    return startTimeReload == NOT_RELOADING ? 0 : ReloadDuration(index);
}

float GameManager::ReloadDuration(int index) { return AmmoAt(index) ? AmmoAt(index)->reloadDuration : 0; }

int GameManager::AmmoCount(int index) {
    return AmmoAt(index) ? ShooterAt(index)->GetAmmoInClip(AmmoAt(index)->ammoID) : 0;
}

int GameManager::MaxAmmoCount(int index) { return AmmoAt(index) ? AmmoAt(index)->clipSize : 0; }

bool GameManager::AmmoIsInfinite(int index) {
    if (const Ref<AircraftShooter> slot = SlotAt(index)) return slot->AmmoIsInfinite();
    return AmmoAt(index) && AmmoAt(index)->infiniteAmmo;
}

// One entry is enough to lock, so an index listed twice stays locked until both are gone.
bool GameManager::IsLocked(int index) const { return std::ranges::count(LockWeapons, index) > 0; }

}  // namespace Gunship
