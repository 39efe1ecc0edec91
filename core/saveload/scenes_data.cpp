#include "core/saveload/scenes_data.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/object/json.h"

namespace Tessera::Core {

void ScenesData::Add(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Additive) return additiveScenes.push_back(name);
    *this = {.mainScene = name};
}

void ScenesData::Remove(std::string_view name) {
    const auto found = std::ranges::find(additiveScenes, name);
    if (found != additiveScenes.end()) additiveScenes.erase(found);
}

void ScenesData::ResetData() { *this = {.mainScene = Scene::Active().Name()}; }

Routine ScenesData::OnLoad(ScenesData saved, std::string key) {
    // Saved before any scene file had been opened.
    if (saved.mainScene.empty()) co_return;

    ScenesData opened;
    for (std::size_t i = 0; i <= saved.additiveScenes.size(); ++i) {
        const LoadSceneMode mode = i == 0 ? LoadSceneMode::Single : LoadSceneMode::Additive;
        const std::string& name = i == 0 ? saved.mainScene : saved.additiveScenes[i - 1];
        if (Scenes::Exists(name)) {
            const SceneLoad load = Scenes::Load(name, mode, Work::Own);
            co_yield load;
            if (!load.Failed()) {
                opened.Add(name, mode);
                continue;
            }
        }
        Log::Error(fmt::format("The scene {} of the save record {} cannot be opened", Json::QuoteName(name),
                               Json::QuoteName(key)));
        if (mode == LoadSceneMode::Single) co_return;
    }
    *this = std::move(opened);
}

void ScenesData::Describe(Fields& fields) {
    fields("mainScene", mainScene);
    fields("additiveScenes", additiveScenes);
}

}  // namespace Tessera::Core
