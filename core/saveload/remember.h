#pragma once

#include "core/saveload/game_save.h"
#include "core/services/global_id.h"

namespace Tessera::Core {

/// Keeps something about its object in saved games, and between visits to its scene. It needs an authored `gid`.
class RememberBase : public GlobalID, public IGameSave {
public:
    std::string GetUniqueName() const final { return gid; }

    void FirstFrame() override;
    void Destroyed() override;

protected:
    bool isDestroyed = false;

private:
    bool joinedSavedGames = false;
};

/// Remembers where its object is.
class RememberTransform : public RememberBase {
public:
    struct Memory {
        /// In the world, except for the scale.
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};

        void Describe(Fields& fields);
    };

    /// Everything is saved; these choose what is restored.
    bool rememberPosition = true, rememberRotation = true, rememberScale = true;

    SaveDataType GetSaveDataType() const override { return SaveDataType::Of<Memory>(); }
    SaveData GetSaveData() override;
    void ResetData() override {}
    void OnLoad(const SaveData& data) override;

    void Describe(Fields& fields) override;
};

/// Remembers whether its object is switched on, switched off or destroyed.
class RememberActive : public RememberBase {
public:
    enum class State { Active, Inactive, Destroyed };
    struct Memory {
        State state = State::Active;

        void Describe(Fields& fields) { fields("state", state); }
    };

    SaveDataType GetSaveDataType() const override { return SaveDataType::Of<Memory>(); }
    SaveData GetSaveData() override;
    void ResetData() override { Owner().SetActive(defaultState); }
    void OnLoad(const SaveData& data) override;

    void Created() override;
    void Enabled() override { NoteActivity(); }
    void Disabled() override { NoteActivity(); }
    void Destroyed() override;

private:
    void NoteActivity();

    bool defaultState = true;
    State state = State::Active;
};

}  // namespace Tessera::Core
