#pragma once

#include "core/services/singleton.h"
#include "game/gunship.h"
#include "platform/content/scenes.h"
#include "platform/services/scene_collections.h"

namespace Gunship {

struct LevelInfo {
    /// For `PreloadLevel`.
    std::string levelSceneName;
    int loadoutID = 0;
    /// What is opened to play it.
    Ref<SceneCollection> sceneCollection;
    SceneEntry levelScene;

    void Describe(Fields& fields);
    /// Its own check stands for those of its fields.
    void AfterReading() const {
        Scenes::RefuseLeadingOut(levelSceneName);
        levelScene.AfterReading();
    }
};

/// The levels in order, and the player's progress through them. The list wraps round; the index only grows.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr std::string_view PROGRESS_KEY = "CurrentLevel";

    Ref<SceneCollection> titleSceneCollection;
    std::vector<LevelInfo> levels;
    /// For trying a level: progress starts at `fixedLevelIndex` and is not stored.
    bool isFixedLevel = false;
    int fixedLevelIndex = 0;

    /// From 0. A negative stored index, which only editing the store can make, is told once and reads as 0.
    int GetCurrentLevelIndex() const;
    /// Throws `NotFound` without levels, and for a negative index.
    const LevelInfo& GetCurrentLevel() const;
    /// As the screens show it: "LV.1".
    std::string CurrentLevelLabel() const;

    void JumpCurrentLevel() const { SceneCollections::Open(GetCurrentLevel().sceneCollection); }
    void BackToTitle() const { SceneCollections::Open(titleSceneCollection); }
    void PassCurrentLevel();
    Routine PreloadLevel();

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    mutable std::optional<int> toldIndex;
};

}  // namespace Gunship
