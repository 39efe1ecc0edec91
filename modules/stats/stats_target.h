#pragma once

#include "core/targets/target_scene_object.h"
#include "modules/stats/stats.h"

namespace Tessera {

/// The first `Stats` on the object that `target` names, or below it. Nothing when there is none.
Ref<Stats> FindStats(const TargetSceneObject& target, Ref<SceneObject> invoker, Inactive inactive = Inactive::Skip);

/// The same among the active, but it logs an error that starts with `label` when there is none. `asker` is the verb.
Ref<Stats> ExpectStats(const TargetSceneObject& target, Ref<SceneObject> invoker, std::string_view label,
                       const Object& asker);

}  // namespace Tessera
