/*
 * Keeps the counts and shot times of each kind of ammunition and tells listeners of new counts.
 * The `Add` methods work through the `Set` methods, while `Reload` changes both counts before it
 * raises either event.
 */
#include "modules/shooter/character_ammo_data.h"

#include "platform/scene/game_time.h"

namespace Tessera::Shooter {
namespace {

// Sums are made in 64 bits and cut back here, so adding 1 to the largest int leaves it unchanged.
// Negative counts pass through.
int Saturated(std::int64_t count) {
    return int(Clamp(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void AmmoCounters::Describe(Fields& fields) {
    fields("inStorage", inStorage);
    fields("inClip", inClip);
    fields("shotTime", shotTime);
}

void CharacterAmmoData::SetStorage(std::string_view ammoID, int amount) {
    RequestData(ammoID).inStorage = amount;
    eventStorage.Invoke(ammoID, amount);
}

void CharacterAmmoData::SetClip(std::string_view ammoID, int amount) {
    RequestData(ammoID).inClip = amount;
    eventClip.Invoke(ammoID, amount);
}

void CharacterAmmoData::AddStorage(std::string_view ammoID, int amount) {
    SetStorage(ammoID, Saturated(std::int64_t{GetInStorage(ammoID)} + amount));
}

void CharacterAmmoData::AddClip(std::string_view ammoID, int amount) {
    SetClip(ammoID, Saturated(std::int64_t{GetInClip(ammoID)} + amount));
}

void CharacterAmmoData::Reload(std::string_view ammoID, int clipSize, bool infiniteAmmo) {
    Data& data = RequestData(ammoID);
    // With a clip size of 10, 3 rounds in the clip and 5 in storage, 7 are needed but 5 move,
    // leaving 8 and 0. An overfull clip needs 0 and keeps its rounds.
    int need = std::max(Saturated(std::int64_t{clipSize} - data.inClip), 0);
    if (!infiniteAmmo) {
        need = std::min(data.inStorage, need);
        data.inStorage -= need;
    }
    data.inClip = Saturated(std::int64_t{data.inClip} + need);

    // A listener may make entries, so `data` is not used past this point.
    eventStorage.Invoke(ammoID, GetInStorage(ammoID));
    eventClip.Invoke(ammoID, GetInClip(ammoID));
}

void CharacterAmmoData::UpdateShotTime(std::string_view ammoID) { RequestData(ammoID).shotTime = Time::Now(); }

bool CharacterAmmoData::CanShoot(std::string_view ammoID, float fireRate) {
    // At a rate of 5, a shot at 10 seconds bars the next until just after 10.2.
    return RequestData(ammoID).shotTime + DivideOr(1, fireRate, INFINITE) < Time::Now();
}

}  // namespace Tessera::Shooter
