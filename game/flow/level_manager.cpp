/*
 * Keeps an index of progress and turns it into a level to open, a label and a scene to preload.
 * The index comes from the preferences, or from `fixedLevelIndex` in fixed mode, and the other
 * methods read it afresh through GetCurrentLevelIndex. PassCurrentLevel writes it back to the same
 * place, so the next JumpCurrentLevel opens the following level.
 */
#include "game/flow/level_manager.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/content/scenes.h"
#include "platform/device/preferences.h"
#include "platform/object/methods.h"

namespace Gunship {

void LevelInfo::Describe(Fields& fields) {
    fields("levelSceneName", levelSceneName);
    fields("loadoutID", loadoutID);
    fields("sceneCollection", sceneCollection);
    fields("levelScene", levelScene);
}

int LevelManager::GetCurrentLevelIndex() const {
    if (isFixedLevel) return fixedLevelIndex;
    const int stored = Preferences::GetInt(PROGRESS_KEY);
    if (stored >= 0) return stored;
    // Remembers the value last told, so repeated calls warn once, and again only if a different
    // negative value turns up.
    if (std::exchange(toldIndex, stored) != stored) {
        Log::Warning(fmt::format("The preference {} holds {}, which is no level, and reads as 0",
                                 QuoteName(PROGRESS_KEY), stored));
    }
    return 0;
}

const LevelInfo& LevelManager::GetCurrentLevel() const {
    const int index = GetCurrentLevelIndex();
    // A fixed index arrives here unchecked, and a negative one would wrap in the unsigned
    // remainder below. With 3 levels, index 7 gives levels[1].
    if (index < 0 || levels.empty()) throw NotFound(fmt::format("There is no level {} among {}", index, levels.size()));
    return levels[index % levels.size()];
}

std::string LevelManager::CurrentLevelLabel() const {
    // Widened first, since adding 1 to the largest int would overflow.
    return fmt::format("LV.{}", std::int64_t{GetCurrentLevelIndex()} + 1);
}

void LevelManager::PassCurrentLevel() {
    // Stays at the largest int rather than overflowing. A stored -3 reads as 0, so passing it
    // stores 1.
    const int next = std::min(GetCurrentLevelIndex(), std::numeric_limits<int>::max() - 1) + 1;
    if (isFixedLevel) {
        fixedLevelIndex = next;
    } else {
        Preferences::SetInt(PROGRESS_KEY, next);
        Preferences::Save();
    }
}

Routine LevelManager::PreloadLevel() {
    co_yield NextFrame{};
    Scenes::LoadAsync(GetCurrentLevel().levelSceneName, LoadSceneMode::Additive, Work::Own);
    Log::Info("level已经预加载");
}

void LevelManager::Describe(Fields& fields) {
    fields("titleSceneCollection", titleSceneCollection);
    fields("levels", levels);
    fields("isFixedLevel", isFixedLevel);
    fields("fixedLevelIndex", fixedLevelIndex);
}

void LevelManager::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("GetCurrentLevelIndex", &LevelManager::GetCurrentLevelIndex);
    methods("JumpCurrentLevel", &LevelManager::JumpCurrentLevel);
    methods("PassCurrentLevel", &LevelManager::PassCurrentLevel);
}

}  // namespace Gunship
