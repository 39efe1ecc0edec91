#include "core/saveload/saves_data.h"

#include <unordered_set>

#include "platform/base/date_time.h"
#include "platform/base/format.h"

namespace Tessera::Core {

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
        if (listed.insert(key).second) data.keys.push_back(key);
    }
    batch.Write(GetKey(profile), std::move(data));
}

void KeysData::Delete(SaveStore::Batch& batch, int profile) {
    for (const std::string& key : GetCurrentKeys(profile).keys) batch.Delete(key);
    batch.Delete(GetKey(profile));
}

}  // namespace Tessera::Core
