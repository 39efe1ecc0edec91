#pragma once

#include "core/saveload/saves_data.h"
#include "core/saveload/scenes_data.h"
#include "core/services/singleton.h"

namespace Tessera::Core {

/// Saves and restores profiles: one record for each registered participant, and one for the open scenes.
class SaveLoadManager : public Singleton<SaveLoadManager> {
public:
    /// A smaller number is restored earlier.
    enum class Priority { High = 0, Normal = 50, Low = 100 };
    /// The previous profile, and the new one.
    using ProfileEvent = Event<int, int>;

    static constexpr std::string_view STORE_KEYFMT = "gamedata:{0:D2}:{1}";

    static inline EngineLocal<bool> IsLoading;
    /// Whether any load has finished in this run.
    static inline EngineLocal<bool> IsProfileLoaded;
    static inline EngineLocal<int> ActiveProfile, LoadedProfile;

    /// With the profile: before its records are gathered, and after they have been restored.
    Event<int> onSave, onLoad;
    ProfileEvent eventOnChangeProfile;

    /// Registers a participant, in place of any of the same name. Unless `limitOnLoad` is set, it is at once given what
    /// its predecessor left behind, or else its record of the loaded profile.
    void Initialize(IGameSave& gameSave, Priority priority = Priority::Normal, bool limitOnLoad = false);
    /// For a participant's `Destroyed()`: keeps its last data for later saves, and for a successor.
    void OnDestroyIGameSave(IGameSave& gameSave);

    /// All or nothing. False, after a logged error, when the store did not take it or a load is under way. An error
    /// that a participant or a listener raises reaches the caller.
    bool Save(int profile);
    /// Spans frames when it restores scenes, or has to wait for an earlier load; otherwise it has finished when it
    /// returns. It always finishes: a record that cannot be used is logged, and its participant stays reset.
    void Load(int profile, Listener<> callback = {});
    /// False, and it does not call back, when no profile has been saved.
    bool LoadLast(Listener<> callback = {});
    void DeleteProfile(int profile);

    void SetCurrentProfile(int profile);
    int GetCurrentProfile() const { return *ActiveProfile; }
    int GetSavesCount() const { return savesData.GetSavesCount(); }
    std::optional<SavesData::Profile> GetProfileInfo(int profile) const { return savesData.GetProfileInfo(profile); }

    static std::string GetKeyName(int profile, std::string_view key);

protected:
    void OnCreate() override;

private:
    using Cache = OrderedMap<std::string, SaveData>;

    /// A registered participant.
    struct Storage {
        Ref<Object> target;
        std::string name;
        Priority priority;

        /// Null once it has gone.
        IGameSave* Get() const { return dynamic_cast<IGameSave*>(target.Get()); }
    };

    Cache GatherRecords();
    bool WriteProfile(int profile, const Cache& records);
    Routine LoadRoutine(int profile, Listener<> callback);
    void RestoreParticipants(int profile);
    void LoadItem(IGameSave& gameSave, int profile);
    bool IsAbandoned(IGameSave& gameSave) const;

    void OnLoadScene(Ref<Scene> scene, LoadSceneMode mode) { scenesData.Add(scene->Name(), mode); }
    void OnUnloadScene(Ref<Scene> scene) { scenesData.Remove(scene->Name()); }

    SavesData savesData;
    ScenesData scenesData;
    /// In the order they registered.
    std::vector<Storage> storage;
    /// The latest record of every participant since the last load, by name, those that have gone included.
    Cache data;
};

}  // namespace Tessera::Core
