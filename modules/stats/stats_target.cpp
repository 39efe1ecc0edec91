/*
 * Both lookups resolve the target against the invoker and then search that object and its children
 * for a `Stats`, and they differ in whether a miss is logged.
 */
#include "modules/stats/stats_target.h"

#include "platform/base/log.h"

namespace Tessera {

Ref<Stats> FindStats(const TargetSceneObject& target, Ref<SceneObject> invoker, Inactive inactive) {
    const Ref<SceneObject> object = target.GetSceneObject(invoker);
    return object ? object->GetComponentInChildren<Stats>(inactive) : nullptr;
}

Ref<Stats> ExpectStats(const TargetSceneObject& target, Ref<SceneObject> invoker, std::string_view label,
                       const Object& asker) {
    const Ref<SceneObject> object = target.GetSceneObject(invoker);
    const Ref<Stats> stats = object ? object->GetComponentInChildren<Stats>() : nullptr;
    if (!stats) {
        // The message tells a target that resolves to nothing from an object without the
        // component; the caller gets null for both.
        const std::string_view problem = object ? "Could not get Stats component in target" : "No target defined";
        Log::Error(fmt::format("{}: {}", label, problem), asker.Path());
    }
    return stats;
}

}  // namespace Tessera
