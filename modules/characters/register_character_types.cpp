/*
 * Adds the character module's classes to the registry it is given. `RegisterCharacterTypes` is the
 * way in: it adds the characters, their animation and their IK, tells the hotspots which head
 * tracker to use, and ends with `RegisterLogic` for the actions, conditions and igniters. Nothing
 * is kept here between calls; the registry receives all the results.
 */
#include "modules/characters/register_character_types.h"

#include "core/runtime/hotspot.h"
#include "modules/characters/animation/character_animator_events.h"
#include "modules/characters/animation/character_attachments.h"
#include "modules/characters/ik/character_foot_ik.h"
#include "modules/characters/ik/character_head_track.h"
#include "modules/characters/ik/hp_head_track.h"
#include "modules/characters/logic/animation_actions.h"
#include "modules/characters/logic/character_conditions.h"
#include "modules/characters/logic/character_igniters.h"
#include "modules/characters/logic/control_actions.h"
#include "modules/characters/logic/model_actions.h"
#include "modules/characters/logic/movement_actions.h"
#include "modules/characters/touch_stick_manager.h"
#include "platform/object/registry.h"

namespace Tessera::Characters {
namespace {

// Kept local to this source file, and reached through `RegisterCharacterTypes`. The classes are
// listed by hand as template arguments, so a new action, condition or igniter has to join one of
// these lists, and its header the includes, before this function registers it.
void RegisterLogic(Registry& registry) {
    registry.Add<ActionCharacterMoveTo, ActionCharacterFollow, ActionCharacterJump, ActionCharacterDash,
                 ActionCharacterTeleport, ActionCharacterRotateTowards, ActionCharacterDirection>();
    registry.Add<ActionCharacterProperies, ActionCharacterMount, ActionCharacterRagdoll, ActionPlayerMovementInput,
                 ActionLoadScenePlayer>();
    registry.Add<ActionCharacterGesture, ActionCharacterStopGesture, ActionCharacterState, ActionCharacterStateWeight,
                 ActionCharacterDefaultState>();
    registry.Add<ActionCharacterModel, ActionCharacterVisibility, ActionCharacterAttachment, ActionCharacterHand,
                 ActionHeadTrack, ActionCharacterIK>();
    registry.Add<ConditionCharacterBusy, ConditionCharacterCapsule, ConditionCharacterProperty>();
    registry.Add<IgniterOnJump, IgniterOnLand, IgniterCharacterStep>();
}

}  // namespace

void RegisterCharacterTypes(Registry& registry) {
    registry.Add<Character, PlayerCharacter, TouchStickManager, NavigationMarker>();
    registry.Add<CharacterAnimator, CharacterAnimatorEvents, CharacterAttachments>();
    registry.Add<CharacterState, AnimationClipGroup>();
    registry.Add<CharacterHeadTrack, CharacterFootIK, CharacterHandIK, HPHeadTrack>();
    // `HPHeadTrack` is named twice on purpose: the line above adds it to the registry, while this
    // one gives the type to `Hotspot`, which belongs to the core and is told of the module's class
    // from here.
    Hotspot::RegisterHeadTrack<HPHeadTrack>();
    RegisterLogic(registry);
}

}  // namespace Tessera::Characters
