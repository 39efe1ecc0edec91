/*
 * Joins conditions with a logical and, rereading the size on each pass, so entries that a check
 * appends are asked too.
 */
#include "core/runtime/condition.h"

namespace Tessera::Core {

bool IConditionsList::Check(Ref<SceneObject> invoker, Parameters parameters) {
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        if (!conditions[i]) continue;
        if (!conditions[i]->Check(invoker, parameters)) return false;
    }
    return true;
}

}  // namespace Tessera::Core
