/*
 * Keeps the ammunition texts of a dual shooter up to date by listening rather than polling. The
 * first frame finds the shooter and subscribes to its changes of ammunition, of ammunition data
 * and of rounds. Whichever event arrives, all five sets of texts are written anew, so no handler
 * needs to know which hand was concerned.
 */
#include "modules/shooter/dual/dual_shooter_ammo_ui.h"

#include "modules/shooter/ammo.h"
#include "platform/ui/text.h"

namespace Tessera::Shooter {

void DualShooterAmmoUI::FirstFrame() {
    shooter = character.GetComponent<DualPlayerShooter>(Owner());
    // Without a shooter nothing is subscribed, which is why the other methods can use the pointer
    // unchecked.
    if (!shooter) return;
    shooter->eventChangeAmmo.Add(this, &DualShooterAmmoUI::OnChangeAmmo);
    shooter->eventNewAmmoData.Add(this, &DualShooterAmmoUI::ListenToRounds);
    ListenToRounds();
}

void DualShooterAmmoUI::ListenToRounds() {
    const CharacterShooter::AmmoListener listener{this, &DualShooterAmmoUI::OnChangeRounds};
    for (CharacterAmmoData::EventAmmo* event : {&shooter->ammoData.eventClip, &shooter->ammoData.eventStorage}) {
        // This runs again whenever the shooter announces new data. Removing first keeps a single
        // subscription when the events are still the same ones.
        event->Remove(listener);
        event->Add(listener);
    }
    Refresh();
}

void DualShooterAmmoUI::Refresh() {
    rightPrimary.Show(*shooter, shooter->Right.ammo);
    rightSecondary.Show(*shooter, shooter->Right.secondaryAmmo);
    leftPrimary.Show(*shooter, shooter->Left.ammo);
    leftSecondary.Show(*shooter, shooter->Left.secondaryAmmo);
    throwing.Show(*shooter, shooter->Throw.ammo);
}

void DualShooterAmmoUI::Labels::Show(const CharacterShooter& shooter, Ref<Ammo> ammo) const {
    if (ammoName) ammoName->SetText(ammo ? ammo->ammoName.GetText() : "");
    // Rounds are looked up by id, so two hands whose ammunition shares an id show the same
    // numbers. No ammunition gives a blank, not a zero.
    if (ammoInClip) ammoInClip->SetText(ammo ? std::to_string(shooter.GetAmmoInClip(ammo->ammoID)) : "");
    if (ammoInStorage) ammoInStorage->SetText(ammo ? std::to_string(shooter.GetAmmoInStorage(ammo->ammoID)) : "");
}

void DualShooterAmmoUI::Labels::Describe(Fields& fields) {
    fields("ammoName", ammoName);
    fields("ammoInClip", ammoInClip);
    fields("ammoInStorage", ammoInStorage);
}

void DualShooterAmmoUI::Describe(Fields& fields) {
    fields("character", character);
    fields("rightPrimary", rightPrimary);
    fields("rightSecondary", rightSecondary);
    fields("leftPrimary", leftPrimary);
    fields("leftSecondary", leftSecondary);
    fields("throwing", throwing);
}

}  // namespace Tessera::Shooter
