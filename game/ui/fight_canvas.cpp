/*
 * Drives the in-level HUD from the state that GameManager holds. An installed loadout fills the
 * weapon slots and binds their toggles, and a toggle that turns on leads to OnSelectWeapon, which
 * changes the looks and starts the weapon switch. FrameStep then refreshes reload, ammo and enemy
 * counts. The selected index and the locks live in the manager, not here, so they must be read
 * from there. Controls that are left out are skipped by the small Set helpers, but a slot index
 * out of range throws.
 */
#include "game/ui/fight_canvas.h"

#include <fmt/format.h>

#include "game/combat/aim_cursor.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/services/terms.h"

namespace Gunship {
namespace {

// Dereferences without a check, so the manager must exist before this is called. FrameStep tests
// for it first.
GameManager& Game() { return *GameManager::Instance(); }

void SetText(Ref<Text> label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetSprite(Ref<Image> image, Ref<Sprite> sprite) {
    if (image) image->sprite = sprite;
}

void SetFill(Ref<Image> image, float amount) {
    if (image) image->SetFillAmount(amount);
}

void SetShown(Ref<Component> control, bool shown) {
    if (control) control->Owner().SetActive(shown);
}

}  // namespace

FightCanvas::UIWeaponSlot& FightCanvas::Slot(int index) {
    // The cast turns a negative index into a huge one, so this single comparison refuses both -1
    // and an index past the end.
    if (std::size_t(index) >= weaponSlots.size()) throw NotFound(fmt::format("The HUD has no slot {}", index));
    return weaponSlots[index];
}

void FightCanvas::FirstFrame() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    Game().onInstallLoadout.Add(this, &FightCanvas::OnInstallLoadout);
    Game().onLevelStart.Add(this, &FightCanvas::OnLevelStart);
    // A loadout installed before this subscription will not be announced again, so it is applied
    // by hand. The direct OnLevelStart call below does the same for the level label.
    if (Game().CurrentLoadout) OnInstallLoadout(*Game().CurrentLoadout);
    if (pauseBtn) pauseBtn->onClick.Add(this, [] { Game().ToggleGame(); });
    OnLevelStart();
}

void FightCanvas::OnLevelStart() {
    SetText(levelText, LevelManager::Instance()->CurrentLevelLabel());
    if (levelFeedbacks) levelFeedbacks->Play();
}

void FightCanvas::OnInstallLoadout(const Loadout& loadout) {
    // The shorter list decides: five weapons on a HUD with three slots fill three, and two weapons
    // leave the third slot untouched.
    for (int i = 0; i < int(std::min(loadout.Slots.size(), weaponSlots.size())); ++i) {
        SetUISlot(i, loadout.Slots[i]);
        BindToggle(i);
    }
    if (weaponSlots.empty()) return;
    const UIWeaponSlot& first = weaponSlots.front();
    // Turning the toggle on selects the weapon through the listener that BindToggle has just
    // added. If it is on already, or there is no toggle, no change would be reported, so the
    // selection is made directly.
    first.toggle && !first.toggle->IsOn() ? first.toggle->SetOn(true) : OnSelectWeapon(0, first.Equipment);
}

void FightCanvas::BindToggle(int index) {
    UIWeaponSlot& slot = Slot(index);
    if (!slot.toggle) return;
    // The previous listener goes first. Otherwise each new loadout would add one more, and a
    // single tap would select the weapon several times.
    slot.toggle->onValueChanged.Remove(slot.onToggled);
    slot.onToggled = {this, [this, index](bool isOn) {
                          // The weapon is looked up by index when the toggle fires, so it is the
                          // one the slot holds then. Turning off needs no action, because
                          // OnSelectWeapon deselects the previous slot.
                          if (isOn) OnSelectWeapon(index, Slot(index).Equipment);
                      }};
    slot.toggle->onValueChanged.Add(slot.onToggled);
}

void FightCanvas::SetUISlot(int index, const PlaceHolder& placeHolder) {
    UIWeaponSlot& slot = Slot(index);
    // The weapon may be null for an empty place. The name is then blank, and no default ammo is
    // passed on.
    const Ref<Weapon> weapon = slot.Equipment = placeHolder.equipment;
    slot.EquipmentAugment = Game().PickWeaponAugment(weapon);
    slot.ammoAugment = Game().PickAmmoAugment(weapon ? weapon->defaultAmmo : nullptr);

    SetText(slot.Name, weapon ? Terms::Translate(weapon->weaponName.GetText()) : "");
    SetSprite(slot.Icon, slot.EquipmentAugment ? slot.EquipmentAugment->Icon : nullptr);
    SetSprite(slot.AmmoIcon, slot.ammoAugment ? slot.ammoAugment->Icon : nullptr);
    // Must follow the augment assignments above, since it reads EquipmentAugment to tell energy
    // from counted ammo.
    SetAmmoCount(index);
    SetDeselectUISlot(index);
    SetReloadUISlot(index, 0);
    // Comes last because the deselected look set above would otherwise cover the disabled one.
    if (slot.EquipmentAugment && slot.EquipmentAugment->IsReward) OnDisabledWeapon(index);
}

void FightCanvas::SetAmmoCount(int index) {
    const UIWeaponSlot& slot = Slot(index);
    const int count = Game().AmmoCount(index), max = Game().MaxAmmoCount(index);
    const bool isEnergy = slot.EquipmentAugment && slot.EquipmentAugment->IsEnergy;
    // 30 of 40 gives 0.75, which fills the bar to three quarters and is written as a percentage of
    // 75. A maximum of 0 gives 0 instead of a division by zero.
    const float energy = isEnergy && max > 0 ? float(count) / float(max) : 0;
    // Infinite ammo takes precedence over energy in the text, though an energy weapon still shows
    // its bar.
    SetText(slot.AmmoCount, Game().AmmoIsInfinite(index) ? "∞"
                            : isEnergy                   ? ToText(energy * 100) + "%"
                                                         : std::to_string(count));
    SetShown(slot.EnergyBackground, isEnergy);
    SetFill(slot.EnergyBar, energy);
}

void FightCanvas::SetReloadUISlot(int index, float progress) {
    SetFill(Slot(index).CD, progress);
    // Both ends are excluded, so the marker is hidden at 0, when nothing is reloading, and at
    // exactly 1.
    SetShown(Slot(index).CD_Tag, progress > 0 && progress < 1);
}

void FightCanvas::SetSelectUISlot(int index) {
    const UIWeaponSlot& slot = Slot(index);
    slot.ShowLook(slot.cd_choose, slot.background_choose);
    if (const auto cursor = Game().aimCursor)
        cursor->SetCursor(slot.ammoAugment ? slot.ammoAugment->Crosshair : nullptr);
}

void FightCanvas::SetDeselectUISlot(int index) {
    const UIWeaponSlot& slot = Slot(index);
    slot.ShowLook(slot.cd_normal, slot.background_normal);
}

void FightCanvas::SetDisabledUISlot(int index) {
    const UIWeaponSlot& slot = Slot(index);
    slot.ShowLook(slot.cd_normal, slot.background_disabled);
}

void FightCanvas::SetAdsUISlot(int index, bool active) { SetShown(Slot(index).AdBtn, active); }

void FightCanvas::OnSelectWeapon(int index, Ref<Weapon> equipment) {
    // The last selection outlives its HUD, and this one may have fewer slots.
    if (std::size_t(Game().CurrentWeapon) < weaponSlots.size()) SetDeselectUISlot(Game().CurrentWeapon);
    // The manager runs the routine, and SwitchWeapon is static, so it keeps no pointer to this HUD
    // while it waits.
    Game().StartOwn(SwitchWeapon(index, equipment));
    // Selecting after the deselection above lets the selected look win when the same slot is
    // chosen again.
    SetSelectUISlot(index);
    // Stored last, because the deselection needs the old index.
    Game().CurrentWeapon = index;
}

Routine FightCanvas::SwitchWeapon(int index, Ref<Weapon> equipment) {
    // The switch has to finish before the shooter is fetched and its ammo checked, so that the
    // reload is for the new weapon.
    co_yield Game().SwitchShooter(index, equipment);
    const Ref<CharacterShooter> shooter = Game().Shooter();
    if (shooter && Game().AmmoIsEmpty(index)) co_yield shooter->StartOwn(shooter->Reload());
}

void FightCanvas::OnDisabledWeapon(int index) {
    // The check keeps an index from being listed twice when a locked slot is disabled again, as
    // happens with a second loadout.
    if (!Game().IsLocked(index)) Game().LockWeapons.push_back(index);
    SetDisabledUISlot(index);
    SetAdsUISlot(index, true);
}

void FightCanvas::OnEnableWeapon(int index, bool select) {
    // Call this while the slot still counts as locked. Once the lock is gone it returns here, and
    // the disabled look and the button stay.
    if (!Game().IsLocked(index)) return;
    select ? SetSelectUISlot(index) : SetDeselectUISlot(index);
    SetAdsUISlot(index, false);
}

void FightCanvas::FrameStep() {
    if (!GameManager::Instance()) return;
    GameManager& game = Game();
    for (int i = 0; i < std::ssize(weaponSlots); ++i) {
        const float duration = game.IsReloading(i) ? game.ReloadDuration(i) : 0;
        // Shows the share of time still left, so the fill shrinks: 0.5 left of 2 gives 0.25. A
        // slot that is not reloading gets 0, which also clears the marker.
        SetReloadUISlot(i, duration > 0 ? game.RemainReloadTime(i) / duration : 0);
        SetAmmoCount(i);
    }
    // While the player aims, the HUD neither takes input nor blocks raycasts.
    if (canvasGroup) canvasGroup->blocksRaycasts = canvasGroup->interactable = !game.IsAiming;
    SetText(eNumberText, std::to_string(game.GetSoliderNum()));
    SetText(eVehicleNumberText, std::to_string(game.GetArmorsNum()));
}

void FightCanvas::UIWeaponSlot::ShowLook(Ref<Sprite> cd, Ref<Sprite> background) const {
    SetSprite(CD, cd);
    SetSprite(Background, background);
}

// Lists the authored controls and sprites. The weapon, augments and listener are left out, as
// SetUISlot and BindToggle set them at run time.
void FightCanvas::UIWeaponSlot::Describe(Fields& fields) {
    fields("Root", Root);
    fields("Toggle", toggle);
    fields("Background", Background);
    fields("CD", CD);
    fields("Name", Name);
    fields("Icon", Icon);
    fields("CD_Tag", CD_Tag);
    fields("AmmoRoot", AmmoRoot);
    fields("AmmoIcon", AmmoIcon);
    fields("AmmoCount", AmmoCount);
    fields("AdBtn", AdBtn);
    fields("AdText", AdText);
    fields("EnergyBackground", EnergyBackground);
    fields("EnergyBar", EnergyBar);
    fields("background_choose", background_choose);
    fields("background_normal", background_normal);
    fields("background_disabled", background_disabled);
    fields("cd_choose", cd_choose);
    fields("cd_normal", cd_normal);
}

void FightCanvas::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("levelFeedbacks", levelFeedbacks);
    fields("levelText", levelText);
    fields("eNumberText", eNumberText);
    fields("eVehicleNumberText", eVehicleNumberText);
    fields("pauseBtn", pauseBtn);
    // The key differs from the member's name, so a lookup by name must use "_weaponSlots".
    fields("_weaponSlots", weaponSlots);
}

void FightCanvas::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("OnEnableWeapon", &FightCanvas::OnEnableWeapon);
}

}  // namespace Gunship
