/*
 * Adds the condition types to the registry it is given, in one group for each header that declares
 * them: variables, lists, objects, game and input. A new condition has to be named here as well to
 * be added with them.
 */
#include "core/conditions/register_condition_types.h"

#include "core/conditions/game_conditions.h"
#include "core/conditions/input_conditions.h"
#include "core/conditions/list_conditions.h"
#include "core/conditions/object_conditions.h"
#include "core/conditions/variable_conditions.h"

namespace Tessera::Core {

void RegisterConditionTypes(Registry& registry) {
    // The shared base `ConditionVariable` is not in the list, only the comparisons for each type
    // of value.
    registry.Add<ConditionVariableNumber, ConditionVariableBool, ConditionVariableString, ConditionVariableColor,
                 ConditionVariableVector2, ConditionVariableVector3, ConditionVariableSceneObject,
                 ConditionVariableSprite, ConditionVariableTexture2D>();
    registry.Add<ConditionSceneObjectInList, ConditionListVariableCount>();
    registry.Add<ConditionActiveObject, ConditionExistsObject, ConditionTag, ConditionEnabledComponent,
                 ConditionRigidbody>();
    registry.Add<ConditionSimple, ConditionPattern, ConditionSceneLoaded, ConditionHasSaveGame>();
    registry.Add<ConditionInputKey, ConditionInputMouse>();
}

}  // namespace Tessera::Core
