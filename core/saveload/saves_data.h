#pragma once

#include "core/saveload/save_store.h"
#include "core/services/serializable_dictionary.h"

namespace Tessera::Core {

/// The index of the saved profiles.
class SavesData {
public:
    struct Profile {
        /// The local time of its last save, in `DateTime`'s general form.
        std::string date;

        void Describe(Fields& fields) { fields("date", date); }
    };
    using Profiles = SerializableDictionaryBase<int, Profile>;

    static constexpr std::string_view STORE_KEYFMT = "gamedata:profiles";

    /// Tells each profile that is listed twice (the later one counts) or is negative (it is left out).
    void Read();
    void Write(SaveStore::Batch& batch) const { batch.Write(std::string(STORE_KEYFMT), profiles); }

    /// Lists the profile as saved now.
    void OnSave(int profile);
    void Remove(int profile) { profiles.Remove(profile); }

    /// The profile with the latest date, the first of them on a tie; -1 when there is none.
    int GetLastSave() const;
    int GetSavesCount() const { return profiles.Count(); }
    std::optional<Profile> GetProfileInfo(int profile) const;

private:
    Profiles profiles;
};

/// The list of every record key ever written for a profile, which is how deleting it finds them.
namespace KeysData {

struct Data {
    std::vector<std::string> keys;

    void Describe(Fields& fields) { fields("keys", keys); }
};

std::string GetKey(int profile);
Data GetCurrentKeys(int profile);
/// Appends those of `keys` that are not listed yet.
void Update(SaveStore::Batch& batch, int profile, const std::vector<std::string>& keys);
/// Deletes the listed records, and the list.
void Delete(SaveStore::Batch& batch, int profile);

}  // namespace KeysData
}  // namespace Tessera::Core
