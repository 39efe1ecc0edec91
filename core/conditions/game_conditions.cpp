/*
 * Answers from a fixed pattern, from the open scenes or from the saved profiles. Asking
 * `ConditionPattern` changes it, since each `Check` moves its `patternIndex` on, so an extra
 * question shifts the later answers.
 */
#include "core/conditions/game_conditions.h"

#include "core/saveload/save_load_manager.h"
#include "platform/base/text.h"
#include "platform/content/assets.h"
#include "platform/content/scenes.h"
#include "platform/scene/scene.h"

namespace Tessera::Core {

void ConditionPattern::Describe(Fields& fields) {
    fields("pattern", pattern);
    fields("patternIndex", patternIndex);
}

bool ConditionPattern::Check() {
    if (pattern.empty()) return false;
    const int length = int(pattern.size());
    // The index may lie outside the pattern, say at 5 when there are 2 entries. It then counts as
    // 0, and the next one is 1.
    const int current = patternIndex >= 0 && patternIndex < length ? patternIndex : 0;
    patternIndex = (current + 1) % length;
    return pattern[current] == Answer::True;
}

void ConditionSceneLoaded::AfterReading() const {
    if (sceneName.empty()) return;
    Scenes::RefuseLeadingOut(sceneName);
    if (!Scenes::Exists(sceneName)) Assets::TellAuthor(fmt::format("there is no scene {}", QuoteName(sceneName)));
}

bool ConditionSceneLoaded::Check(Ref<SceneObject>) { return !sceneName.empty() && Scene::Find(sceneName); }

bool ConditionHasSaveGame::Check(Ref<SceneObject> invoker) {
    const Ref<SaveLoadManager> saves = SaveLoadManager::Instance();
    // Without a manager, no profile counts as saved.
    return saves && saves->GetProfileInfo(profile.GetInt(invoker));
}

}  // namespace Tessera::Core
