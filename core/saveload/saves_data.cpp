/*
 * Keeps an index of profiles with the date of each one's last save, and for each profile a list of
 * the store keys its records use. The index lives in memory, filled by `Read` and stamped by
 * `OnSave`; a key list is read from the store whenever it is needed. Changes to a key list go into
 * the caller's batch, so they are committed together with the records.
 */
#include "core/saveload/saves_data.h"

#include <fmt/format.h>

#include <unordered_set>

#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Tessera::Core {
namespace {

/// The index as it is stored, before its lists become a map.
struct StoredIndex {
    std::vector<int> keys;
    std::vector<SavesData::Profile> values;

    void Describe(Fields& fields) {
        fields("keys", keys);
        fields("values", values);
    }
};

}  // namespace

void SavesData::Read() {
    StoredIndex stored = SaveStore::ReadOrDefault<StoredIndex>(STORE_KEYFMT);
    // The lists pair up by position. With keys 0 and 2 but one value, profile 2 gets a default
    // entry; surplus values are dropped.
    stored.values.resize(stored.keys.size());
    profiles.Clear();
    for (std::size_t i = 0; i < stored.keys.size(); ++i) {
        const int profile = stored.keys[i];
        const auto tell = [&](std::string_view what) {
            Log::Error(
                fmt::format("The save record {} lists the profile {} {}", QuoteName(STORE_KEYFMT), profile, what));
        };
        // `GetLastSave` returns -1 for no save at all, so a negative number cannot stand for a
        // profile.
        if (profile < 0) {
            tell("which cannot be; it is left out");
            continue;
        }
        if (profiles.Find(profile)) tell("more than once; the last date counts");
        profiles[profile] = std::move(stored.values[i]);
    }
}

void SavesData::OnSave(int profile) { profiles[profile].date = DateTime::Now().ToText(); }

int SavesData::GetLastSave() const {
    // A date that does not parse is older than any that does.
    const auto latest = std::ranges::max_element(
        profiles, {}, [](const Profiles::Entry& entry) { return DateTime::Parse(entry.second.date); });
    return latest == profiles.end() ? -1 : latest->first;
}

std::optional<SavesData::Profile> SavesData::GetProfileInfo(int profile) const {
    const Profile* info = profiles.Find(profile);
    return info ? std::optional(*info) : std::nullopt;
}

std::string KeysData::GetKey(int profile) { return FormatText("gamedata:{0:D2}:key-references", {profile}); }

KeysData::Data KeysData::GetCurrentKeys(int profile) { return SaveStore::ReadOrDefault<Data>(GetKey(profile)); }

void KeysData::Update(SaveStore::Batch& batch, int profile, const std::vector<std::string>& keys) {
    Data data = GetCurrentKeys(profile);
    std::unordered_set<std::string> listed(data.keys.begin(), data.keys.end());
    for (const std::string& key : keys) {
        // Keys from earlier saves stay listed even if this save does not write them: a, b followed
        // by b, c gives a, b, c. `Delete` depends on this to find the older records.
        if (listed.insert(key).second) data.keys.push_back(key);
    }
    batch.Write(GetKey(profile), std::move(data));
}

void KeysData::Delete(SaveStore::Batch& batch, int profile) {
    for (const std::string& key : GetCurrentKeys(profile).keys) batch.Delete(key);
    batch.Delete(GetKey(profile));
}

}  // namespace Tessera::Core
