#include "core/actions/register_action_types.h"

#include "core/actions/assign_actions.h"
#include "core/actions/debug_actions.h"
#include "core/actions/flow_actions.h"
#include "core/actions/list_control_actions.h"
#include "core/actions/list_variable_actions.h"
#include "core/actions/physics_actions.h"
#include "core/actions/transform_actions.h"
#include "core/actions/variable_actions.h"

namespace Tessera::Core {
namespace {

void RegisterFlowActions(Registry& registry) {
    registry.Add<ActionActions, ActionCancelActions, ActionRestartActions, ActionConditions, ActionTrigger>();
    registry.Add<ActionWait, ActionComment, ActionMethods, ActionDispatchEvent>();
    registry.Add<ActionDebugMessage, ActionDebugName, ActionDebugBeep, ActionDebugBreak, ActionDebugPause>();
}

void RegisterWorldActions(Registry& registry) {
    registry.Add<ActionInstantiate, ActionInstantiatePool, ActionAddComponent, ActionEnableComponent, ActionDestroy,
                 ActionSetActive, ActionToggleActive, ActionChangeTag, ActionSendMessage>();
    registry
        .Add<ActionTransformMove, ActionTransformRotate, ActionTransformRotateTowards, ActionTransform, ActionLookAt>();
    registry.Add<ActionPhysics, ActionRigidbody, ActionExplosion, ActionGravity>();
}

void RegisterVariableActions(Registry& registry) {
    registry.Add<ActionVariablesAssignBool, ActionVariablesAssignNumber, ActionVariablesAssignColor,
                 ActionVariablesAssignSprite, ActionVariablesAssignTexture2D, ActionVariablesAssignString,
                 ActionVariablesAssignSceneObject, ActionVariablesAssignVector3, ActionVariablesAssignVector2,
                 ActionVariablesToggleBool, ActionStoreRaycastMouse>();
    registry.Add<ActionVariableAdd, ActionVariableSubtract, ActionVariableMultiply, ActionVariableDivide,
                 ActionVariableMath, ActionVariableRandom, ActionVariableDebug, ActionVariablesReset>();
    registry.Add<ActionListVariableAdd, ActionListVariableRemove, ActionListVariableClear, ActionListVariableIterator,
                 ActionListVariableSelect, ActionListVariableLoop>();
}

}  // namespace

void RegisterActionTypes(Registry& registry) {
    RegisterFlowActions(registry);
    RegisterWorldActions(registry);
    RegisterVariableActions(registry);
}

}  // namespace Tessera::Core
