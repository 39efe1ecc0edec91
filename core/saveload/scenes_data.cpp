/*
 * Keeps the names of one main scene and of the additive scenes beside it, and reopens them from a
 * saved copy. Add, Remove and ResetData only edit the names; OnLoad is what opens scenes, and at
 * its end it replaces the names with those that really opened.
 */
#include "core/saveload/scenes_data.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Core {

void ScenesData::Add(const std::string& name, LoadSceneMode mode) {
    // An additive name is added even if it is listed already. The other mode starts a new list,
    // which drops the additive names too.
    if (mode == LoadSceneMode::Additive) return additiveScenes.push_back(name);
    *this = {.mainScene = name};
}

void ScenesData::Remove(std::string_view name) {
    // Takes out the first match only, so a name listed twice stays once.
    const auto found = std::ranges::find(additiveScenes, name);
    if (found != additiveScenes.end()) additiveScenes.erase(found);
}

void ScenesData::ResetData() { *this = {.mainScene = Scene::Active().Name()}; }

Routine ScenesData::OnLoad(ScenesData saved, std::string key) {
    // Saved before any scene file had been opened.
    if (saved.mainScene.empty()) co_return;

    // Collected apart, so that a failing main scene leaves the old names in place.
    ScenesData opened;
    std::vector<std::string> refused;
    // Round 0 is the main scene and round i the additive scene i - 1, so two additive names take
    // three rounds.
    for (std::size_t i = 0; i <= saved.additiveScenes.size(); ++i) {
        const LoadSceneMode mode = i == 0 ? LoadSceneMode::Single : LoadSceneMode::Additive;
        const std::string& name = i == 0 ? saved.mainScene : saved.additiveScenes[i - 1];
        if (Scenes::Exists(name)) {
            // A saved game is held to what an action may open, or a store could make every launch run out of memory.
            const SceneLoad load = i == 0 ? Scenes::Load(name, mode, Work::Own) : Scenes::LoadHeld(name);
            co_yield load;
            if (!load.Failed()) {
                opened.Add(name, mode);
                continue;
            }
            if (load.WasRefused()) {
                refused.push_back(name);
                continue;
            }
        }
        Log::Error(fmt::format("The scene {} of the save record {} cannot be opened", QuoteName(name), QuoteName(key)));
        if (mode == LoadSceneMode::Single) co_return;
    }
    if (!refused.empty()) {
        Log::Error(
            fmt::format("The save record {} names {} scene(s), from {} on, that are not opened: that would make "
                        "more than {} objects and components alive at once",
                        QuoteName(key), refused.size(), QuoteName(refused.front()), MOST_ALIVE));
    }
    *this = std::move(opened);
}

void ScenesData::Describe(Fields& fields) {
    fields("mainScene", mainScene);
    fields("additiveScenes", additiveScenes);
}

}  // namespace Tessera::Core
