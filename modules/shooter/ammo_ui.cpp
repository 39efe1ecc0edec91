/*
 * Keeps a set of texts in step with a shooter's current ammunition. `FirstFrame` finds the
 * shooter, subscribes to its events and shows the ammunition already in use; after that the
 * handlers redraw what an event reports. They share `currentAmmoID`, which `OnChangeAmmo` sets and
 * the count handlers use to pass over other kinds.
 */
#include "modules/shooter/ammo_ui.h"

#include "modules/shooter/ammo.h"
#include "platform/ui/text.h"

namespace Tessera::Shooter {
namespace {

void Show(Ref<Text> label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace

void AmmoUI::FirstFrame() {
    shooter = character.GetComponent<CharacterShooter>(Owner());
    // The lookup happens only here, so without a shooter at this point nothing is subscribed.
    if (!shooter) return;
    shooter->AddListenerClipChange({this, &AmmoUI::OnChangeInClip});
    shooter->AddListenerStorageChange({this, &AmmoUI::OnChangeInStorage});
    shooter->eventChangeAmmo.Add(this, &AmmoUI::OnChangeAmmo);
    shooter->eventNewAmmoData.Add(this, &AmmoUI::ListenToRounds);
    // Ammunition chosen before the subscription has sent its event already, so it is shown by
    // hand.
    if (shooter->currentAmmo) OnChangeAmmo(shooter->currentAmmo);
}

void AmmoUI::ListenToRounds() {
    if (!shooter) return;
    const CharacterShooter::AmmoListener clip{this, &AmmoUI::OnChangeInClip}, storage{this, &AmmoUI::OnChangeInStorage};
    // Removing first keeps a table that already holds these listeners from calling each of them
    // twice.
    shooter->RmvListenerClipChange(clip);
    shooter->RmvListenerStorageChange(storage);
    shooter->AddListenerClipChange(clip);
    shooter->AddListenerStorageChange(storage);
    // The counts have changed with the table, and nothing has told of it.
    if (!shooter->currentAmmo) return;
    // Going through the handlers lets a subclass that overrides them see these counts too.
    OnChangeInClip(currentAmmoID, shooter->GetAmmoInClip(currentAmmoID));
    OnChangeInStorage(currentAmmoID, shooter->GetAmmoInStorage(currentAmmoID));
}

void AmmoUI::OnChangeInClip(std::string_view ammoID, int amount) {
    if (ammoID == currentAmmoID) Show(ammoInClip, std::to_string(amount));
}

void AmmoUI::OnChangeInStorage(std::string_view ammoID, int amount) {
    if (ammoID == currentAmmoID) Show(ammoInStorage, std::to_string(amount));
}

void AmmoUI::OnChangeAmmo(Ref<Ammo> ammo) {
    if (!ammo) return;
    // This must precede the count calls below, which would otherwise be dropped as belonging to
    // another kind.
    currentAmmoID = ammo->ammoID;
    Show(ammoMaxClip, std::to_string(ammo->clipSize));
    Show(ammoName, ammo->ammoName.GetText());
    Show(ammoDescription, ammo->ammoDesc.GetText());

    if (const auto shooter = character.GetComponent<CharacterShooter>(Owner())) {
        OnChangeInClip(currentAmmoID, shooter->GetAmmoInClip(currentAmmoID));
        OnChangeInStorage(currentAmmoID, shooter->GetAmmoInStorage(currentAmmoID));
    }
}

void AmmoUI::Describe(Fields& fields) {
    fields("character", character);
    fields("currentAmmoID", currentAmmoID);
    fields("ammoName", ammoName);
    fields("ammoDescription", ammoDescription);
    fields("ammoInClip", ammoInClip);
    fields("ammoMaxClip", ammoMaxClip);
    fields("ammoInStorage", ammoInStorage);
}

}  // namespace Tessera::Shooter
