#pragma once

#include "core/services/serializable_dictionary.h"
#include "platform/base/event.h"

namespace Tessera::Shooter {

/// What a shooter has of one kind of ammunition.
struct AmmoCounters {
    /// Long enough ago for any fire rate.
    static constexpr float NEVER = -1000;

    int inStorage = 0, inClip = 0;
    /// The game time of the last shot.
    float shotTime = NEVER;

    void Describe(Fields& fields);
};

/// A shooter's rounds, by `Ammo::ammoID`; also its save record. Whatever reads or writes an entry makes it if need be.
class CharacterAmmoData : public SerializableDictionaryBase<std::string, AmmoCounters> {
public:
    using Data = AmmoCounters;
    /// With the id and the new count.
    using EventAmmo = Event<std::string_view, int>;
    using AmmoListener = Listener<std::string_view, int>;

    EventAmmo eventStorage, eventClip;

    /// Good until the next entry is made.
    Data& RequestData(std::string_view ammoID) { return (*this)[ammoID]; }

    int GetInStorage(std::string_view ammoID) { return RequestData(ammoID).inStorage; }
    int GetInClip(std::string_view ammoID) { return RequestData(ammoID).inClip; }
    void SetStorage(std::string_view ammoID, int amount);
    void SetClip(std::string_view ammoID, int amount);
    /// Sums stop at the ends of the range.
    void AddStorage(std::string_view ammoID, int amount);
    void AddClip(std::string_view ammoID, int amount);

    /// Tops the clip up, out of storage unless the ammunition is infinite.
    void Reload(std::string_view ammoID, int clipSize, bool infiniteAmmo);

    void UpdateShotTime(std::string_view ammoID);
    /// Whether more than `1 / fireRate` seconds have passed since the last shot. Never, at a rate of 0.
    bool CanShoot(std::string_view ammoID, float fireRate);

    void AddListenerStorageChange(const AmmoListener& callback) { eventStorage.Add(callback); }
    void AddListenerClipChange(const AmmoListener& callback) { eventClip.Add(callback); }
    void RmvListenerStorageChange(const AmmoListener& callback) { eventStorage.Remove(callback); }
    void RmvListenerClipChange(const AmmoListener& callback) { eventClip.Remove(callback); }
};

}  // namespace Tessera::Shooter
