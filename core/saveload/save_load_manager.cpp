#include "core/saveload/save_load_manager.h"

#include <ranges>

#include "core/services/database_general.h"
#include "core/services/global_id.h"
#include "platform/base/log.h"

namespace Tessera::Core {
namespace {

void Remember(OrderedMap<std::string, SaveData>& records, std::string_view name, SaveData record) {
    if (record) {
        records[name] = std::move(record);
    } else {
        records.Remove(name);
    }
}

/// Nobody ever asks for a record that is named by a made-up id. Keeping those of short-lived copies would fill the
/// cache, and every later save, without end.
bool CanHaveAnHeir(const IGameSave& gameSave) {
    const auto* holder = dynamic_cast<const GlobalID*>(&gameSave);
    return !holder || !holder->HasMadeUpID() || gameSave.GetUniqueName().find(holder->GetID()) == std::string::npos;
}

}  // namespace

void SaveLoadManager::OnCreate() {
    savesData.Read();
    scenesData.ResetData();
    Scenes::OnLoaded().Add(this, &SaveLoadManager::OnLoadScene);
    Scenes::OnUnloaded().Add(this, &SaveLoadManager::OnUnloadScene);
}

std::string SaveLoadManager::GetKeyName(int profile, std::string_view key) {
    return FormatText(STORE_KEYFMT, {profile, key});
}

void SaveLoadManager::Initialize(IGameSave& gameSave, Priority priority, bool limitOnLoad) {
    const Storage entry{dynamic_cast<Object&>(gameSave), gameSave.GetUniqueName(), priority};
    std::erase_if(storage, [](const Storage& held) { return !held.target; });
    const auto namesake = std::ranges::find(storage, entry.name, &Storage::name);
    (namesake != storage.end() ? *namesake : storage.emplace_back()) = entry;

    if (limitOnLoad) return;
    if (const SaveData* cached = data.Find(entry.name)) {
        gameSave.OnLoad(SaveData(*cached));  // A copy, since whoever hears of the load may change the cache.
    } else if (*IsProfileLoaded) {
        LoadItem(gameSave, *ActiveProfile);
    }
}

void SaveLoadManager::OnDestroyIGameSave(IGameSave& gameSave) {
    if (IsExiting() || IsAbandoned(gameSave)) return;
    Remember(data, gameSave.GetUniqueName(), CanHaveAnHeir(gameSave) ? gameSave.GetSaveData() : SaveData());
    const Ref<Object> leaving = dynamic_cast<Object&>(gameSave);
    std::erase_if(storage, [&](const Storage& held) { return held.target == leaving; });
}

bool SaveLoadManager::IsAbandoned(IGameSave& gameSave) const {
    if (!*IsLoading) return false;
    // What a load's own scene change sweeps away belongs to the game being left, not to the profile being loaded.
    const auto* component = dynamic_cast<Component*>(&gameSave);
    return !*IsProfileLoaded || *ActiveProfile != *LoadedProfile || (component && component->IsLeavingWithScene());
}

bool SaveLoadManager::Save(int profile) {
    // The world is part old game, part defaults, and would replace records that have yet to be read.
    if (*IsLoading) {
        Log::Error("Nothing can be saved while a profile is being loaded");
        return false;
    }

    // Listeners are to see the new date, so the index in memory is stamped first and put back on failure.
    bool saved = false;
    const ScopeExit putBack([&, before = savesData] {
        if (!saved) savesData = before;
    });
    savesData.OnSave(profile);
    onSave.Invoke(profile);
    SetCurrentProfile(profile);

    Cache records = GatherRecords();
    saved = WriteProfile(profile, records);
    if (saved) data = std::move(records);
    return saved;
}

SaveLoadManager::Cache SaveLoadManager::GatherRecords() {
    Cache records = data;
    if (DatabaseGeneral::Load()->saveScenes) records[ScenesData::UNIQUE_NAME] = scenesData;
    const std::vector<Storage> participants = storage;
    for (const Storage& entry : participants | std::views::reverse) {
        if (IGameSave* gameSave = entry.Get()) Remember(records, entry.name, gameSave->GetSaveData());
    }
    return records;
}

bool SaveLoadManager::WriteProfile(int profile, const Cache& records) {
    SaveStore::Batch batch;
    std::vector<std::string> keys;
    for (const auto& [name, record] : records) batch.Write(keys.emplace_back(GetKeyName(profile, name)), record);
    KeysData::Update(batch, profile, keys);
    savesData.Write(batch);
    return batch.Commit();
}

void SaveLoadManager::Load(int profile, Listener<> callback) {
    // Refused, it has ended before it began, and whoever waits for it must hear so.
    if (StartOwn(LoadRoutine(profile, callback)).WasRefused()) Guarded(this, callback);
}

bool SaveLoadManager::LoadLast(Listener<> callback) {
    const int profile = savesData.GetLastSave();
    if (profile >= 0) Load(profile, std::move(callback));
    return profile >= 0;
}

Routine SaveLoadManager::LoadRoutine(int profile, Listener<> callback) {
    // Were two to overlap, the slower would put its profile's data under the other's number.
    while (*IsLoading) co_yield NextFrame{};

    Guarded(this, [&] { SetCurrentProfile(profile); });
    *LoadedProfile = profile;
    data.Clear();
    {
        *IsLoading = true;
        const ScopeExit finish([] { *IsLoading = false; });
        const std::string key = GetKeyName(profile, ScenesData::UNIQUE_NAME);
        if (DatabaseGeneral::Load()->saveScenes) {
            const ScenesData saved = SaveStore::ReadOrDefault<ScenesData>(key);
            co_yield scenesData.OnLoad(saved, key);
        }
        // Set first, so that a participant that another's restoring brings into being gets its record too.
        *IsProfileLoaded = true;
        RestoreParticipants(profile);
    }
    Guarded(this, callback);
    onLoad.Invoke(profile);
}

void SaveLoadManager::RestoreParticipants(int profile) {
    std::vector<Storage> participants = storage;
    std::ranges::stable_sort(participants, {}, &Storage::priority);
    for (const Storage& entry : participants) {
        IGameSave* gameSave = entry.Get();
        if (!gameSave) continue;
        Guarded(entry.target.Get(), [&] {
            gameSave->ResetData();
            LoadItem(*gameSave, profile);
        });
    }
}

void SaveLoadManager::LoadItem(IGameSave& gameSave, int profile) {
    const SaveData record = SaveStore::Read(GetKeyName(profile, gameSave.GetUniqueName()), gameSave.GetSaveDataType());
    if (record) gameSave.OnLoad(record);
}

void SaveLoadManager::DeleteProfile(int profile) {
    SavesData remaining = savesData;
    remaining.Remove(profile);
    SaveStore::Batch batch;
    KeysData::Delete(batch, profile);
    remaining.Write(batch);
    if (!batch.Commit()) return;

    savesData = std::move(remaining);
    if (profile == *ActiveProfile) data.Clear();
}

void SaveLoadManager::SetCurrentProfile(int profile) {
    const int previous = std::exchange(*ActiveProfile, profile);
    if (previous != profile) eventOnChangeProfile.Invoke(previous, profile);
}

}  // namespace Tessera::Core
