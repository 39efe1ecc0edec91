/*
 * Builds numbered copies of an ammunition for a DualPlayerShooter and keeps the storage counts of
 * the ammunition and its copies equal. Created makes the copies, and ListenToStorage hooks
 * DuplicateAmmoMath to the shooter's table, again each time that table is replaced. From then on a
 * change to one id is written to the others in its group, while each keeps its own clip count.
 */
#include "modules/shooter/dual/ammo_clips.h"

#include "modules/shooter/dual/ammo_swap.h"

namespace Tessera::Shooter {
namespace {

// The number is taken before the copy is added, so the clips of "arrow" are arrow0, arrow1 and so
// on. AmmoSwap keeps the id set here.
Ref<Ammo> AppendClip(AmmoClips::ammoClones& clones) {
    const std::shared_ptr<Ammo> clip = Make<Ammo>();
    clip->SetName(clones.ammoType->Name());
    clip->ammoID = clones.ammoType->ammoID + std::to_string(clones.myAmmoClips.size());
    AmmoSwap(*clip, *clones.ammoType);
    return clones.myAmmoClips.emplace_back(clip).get();
}

/// The ids that share one storage.
std::vector<std::string> IDsOf(const AmmoClips::ammoClones& clones) {
    if (!clones.ammoType) return {};
    std::vector<std::string> ids{clones.ammoType->ammoID};
    for (const auto& clip : clones.myAmmoClips) ids.push_back(clip->ammoID);
    return ids;
}

}  // namespace

void AmmoClips::Created() {
    // Already now, since logic that runs before our first frame may hand out rounds.
    for (ammoClones& clones : ammo) {
        while (clones.ammoType && std::ssize(clones.myAmmoClips) < clones.Clips) AppendClip(clones);
    }
    FindShooter();
}

void AmmoClips::FindShooter() {
    myShooter = GetComponent<DualPlayerShooter>();
    if (!myShooter) return;
    // Runs from Created and again from FirstFrame; removing before adding keeps the listener from
    // being called twice for one event.
    myShooter->eventNewAmmoData.Remove(this, &AmmoClips::ListenToStorage);
    myShooter->eventNewAmmoData.Add(this, &AmmoClips::ListenToStorage);
    ListenToStorage();
}

void AmmoClips::ListenToStorage() {
    const CharacterShooter::AmmoListener listener{this, &AmmoClips::DuplicateAmmoMath};
    myShooter->RmvListenerStorageChange(listener);
    myShooter->AddListenerStorageChange(listener);
    for (std::size_t i = 0; i < ammo.size(); ++i) {
        // The count under the type's own id wins here and overwrites those of its clips.
        if (ammo[i].ammoType) ShareStorageOf(*ammo[i].ammoType);
    }
}

void AmmoClips::ShareStorageOf(const Ammo& type) {
    const AmmoCounters* rounds = myShooter ? myShooter->ammoData.Find(type.ammoID) : nullptr;
    if (rounds) DuplicateAmmoMath(type.ammoID, rounds->inStorage);
}

void AmmoClips::DuplicateAmmoMath(std::string_view ammoID, int amount) {
    // By index, since a listener to the storage may add an ammunition.
    for (std::size_t i = 0; myShooter && i < ammo.size(); ++i) {
        if (ammo[i].Skip) continue;
        std::vector<std::string> others = IDsOf(ammo[i]);
        // If arrow0 drops to 30, arrow and arrow1 are left in the list and get 30; a group without
        // that id is passed over.
        if (std::erase(others, ammoID) == 0) continue;

        ammo[i].Skip = true;
        const ScopeExit done([&] { ammo[i].Skip = false; });
        for (const std::string& other : others) myShooter->SetAmmoToStorage(other, amount);
    }
}

Ref<Ammo> AmmoClips::addCopy(Ref<Ammo> type) {
    if (!type) return {};
    const std::size_t index = IndexOf(*type);
    // The new entry lands at the index already found, which was the old size.
    if (index == ammo.size()) ammo.emplace_back().ammoType = type;
    const Ref<Ammo> clip = AppendClip(ammo[index]);
    ShareStorageOf(*type);
    return clip;
}

Ref<Ammo> AmmoClips::GetCopy(Ref<Ammo> type, int clip) const {
    const std::size_t index = type ? IndexOf(*type) : ammo.size();
    if (index == ammo.size() || clip < 0 || clip >= std::ssize(ammo[index].myAmmoClips)) return {};
    return ammo[index].myAmmoClips[clip].get();
}

Ref<Ammo> AmmoClips::CopyOr(const CharacterShooter& shooter, Ref<Ammo> type, int clip, Ref<Ammo> fallback) {
    const Ref<AmmoClips> clips = shooter.GetComponent<AmmoClips>();
    const Ref<Ammo> copy = clips ? clips->GetCopy(type, clip) : nullptr;
    return copy ? copy : fallback;
}

// Matches by id, so another Ammo object with the same id counts as the same type.
std::size_t AmmoClips::IndexOf(const Ammo& type) const {
    const auto isOfType = [&](const ammoClones& held) { return held.ammoType && held.ammoType->ammoID == type.ammoID; };
    return std::ranges::find_if(ammo, isOfType) - ammo.begin();
}

void AmmoClips::ammoClones::Describe(Fields& fields) {
    fields("ammoType", ammoType);
    fields("Clips", Clips);
}

void AmmoClips::Describe(Fields& fields) {
    fields("myShooter", myShooter);
    fields("ammo", ammo);
}

}  // namespace Tessera::Shooter
