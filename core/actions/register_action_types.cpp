/*
 * Adds the action classes to the registry that the caller passes in. RegisterActionTypes takes
 * that one registry through five helpers, each of which covers an area and hands over its classes
 * as template arguments, several to a call. Nothing is found automatically: a new class needs its
 * header among the includes and its name in one of the lists. No state is kept here, so the result
 * lies wholly in the registry.
 */
#include "core/actions/register_action_types.h"

#include "core/actions/animation_actions.h"
#include "core/actions/application_actions.h"
#include "core/actions/assign_actions.h"
#include "core/actions/audio_actions.h"
#include "core/actions/debug_actions.h"
#include "core/actions/flow_actions.h"
#include "core/actions/list_control_actions.h"
#include "core/actions/list_variable_actions.h"
#include "core/actions/material_actions.h"
#include "core/actions/physics_actions.h"
#include "core/actions/save_actions.h"
#include "core/actions/scene_actions.h"
#include "core/actions/search_actions.h"
#include "core/actions/transform_actions.h"
#include "core/actions/ui_actions.h"
#include "core/actions/variable_actions.h"
#include "core/actions/view_actions.h"

namespace Tessera::Core {
namespace {

// The helpers are in the unnamed namespace, so no other source file can call them;
// RegisterActionTypes is the way in. Splitting a list over several calls only groups it by
// subject, as they all add to the same registry.
void RegisterFlowActions(Registry& registry) {
    registry.Add<ActionActions, ActionCancelActions, ActionRestartActions, ActionConditions, ActionTrigger>();
    registry.Add<ActionWait, ActionComment, ActionMethods, ActionDispatchEvent>();
    registry.Add<ActionDebugMessage, ActionDebugName, ActionDebugBeep, ActionDebugBreak, ActionDebugPause>();
}

void RegisterWorldActions(Registry& registry) {
    // Bases such as ObjectAction are left out. Its Apply is pure virtual, so no object of it can
    // be made; the classes that fill in Apply are listed instead.
    registry.Add<ActionInstantiate, ActionInstantiatePool, ActionAddComponent, ActionEnableComponent, ActionDestroy,
                 ActionSetActive, ActionToggleActive, ActionChangeTag, ActionSendMessage>();
    registry
        .Add<ActionTransformMove, ActionTransformRotate, ActionTransformRotateTowards, ActionTransform, ActionLookAt>();
    // The first two act on the body of a target object. The explosion and the gravity change
    // derive straight from InstantAction and have no such target.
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
    // The searches stand with the variables by their result: the nearest object goes into a
    // variable, a gathered set into a list variable.
    registry.Add<ActionNearestComponent, ActionNearestInLayer, ActionNearestTag, ActionNearestVariable,
                 ActionGatherComponentsByDistance, ActionGatherTagsByDistance>();
}

void RegisterApplicationActions(Registry& registry) {
    registry.Add<ActionLoadScene, ActionUnloadSceneAsync>();
    // LoadAction, the base of the two loading actions, is abstract and so has no place in the
    // list.
    registry.Add<ActionSaveGame, ActionLoadGame, ActionLoadLastGame, ActionCurrentProfile, ActionDeleteProfile>();
    registry
        .Add<ActionTimescale, ActionQualitySettings, ActionCursor, ActionChangeLanguage, ActionOpenURL, ActionQuit>();
}

void RegisterPresentationActions(Registry& registry) {
    registry.Add<ActionPlaySound, ActionPlaySound3D, ActionPlayMusic, ActionStopMusic, ActionStopSound, ActionVolume,
                 ActionAudioMixerParameter, ActionAudioSnapshot, ActionAudioPause>();
    registry.Add<ActionAnimate, ActionAnimatorLayer, ActionBlendShape, ActionTimeline, ActionVideoPlay>();
    registry.Add<ActionChangeColor, ActionChangeTexture, ActionChangeMaterial, ActionMaterialTransitionValue>();
    registry.Add<ActionCameraFOV, ActionLight, ActionReflectionProbes>();
    registry.Add<ActionCanvasGroup, ActionGraphicColor, ActionImageSprite, ActionChangeText, ActionChangeFontSize,
                 ActionFocusOnElement>();
}

}  // namespace

// A helper added above has to be called here as well, or its classes stay unregistered.
void RegisterActionTypes(Registry& registry) {
    RegisterFlowActions(registry);
    RegisterWorldActions(registry);
    RegisterVariableActions(registry);
    RegisterApplicationActions(registry);
    RegisterPresentationActions(registry);
}

}  // namespace Tessera::Core
