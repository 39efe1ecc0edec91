#include "modules/characters/register_character_types.h"

#include "modules/characters/animation/character_animator_events.h"
#include "modules/characters/animation/character_attachments.h"
#include "modules/characters/ik/character_foot_ik.h"
#include "modules/characters/ik/character_hand_ik.h"
#include "modules/characters/ik/character_head_track.h"
#include "modules/characters/navigation_marker.h"
#include "platform/object/registry.h"

namespace Tessera::Characters {

void RegisterCharacterTypes(Registry& registry) {
    registry.Add<Character, NavigationMarker>();
    registry
        .Add<CharacterAnimator, CharacterAnimatorEvents, CharacterAttachments, CharacterState, AnimationClipGroup>();
    registry.Add<CharacterHeadTrack, CharacterFootIK, CharacterHandIK>();
}

}  // namespace Tessera::Characters
