/*
 * Chooses the controller that a state stands for, and plays its entry and exit clips as gestures
 * on whichever animation is passed in. Nothing about the playing is stored in the asset.
 */
#include "modules/characters/animation/character_state.h"

#include "modules/characters/animation/character_animation.h"
#include "platform/object/fields.h"

namespace Tessera::Characters {
namespace {

constexpr float GESTURE_FADE = 0.15f;

}  // namespace

Ref<RuntimeController> CharacterState::GetRuntimeAnimatorController() const {
    switch (type) {
        case StateType::Simple: return rtcSimple;
        case StateType::Locomotion: return rtcLocomotion;
        case StateType::Other: return rtcOther;
    }
    // Reached only when the type holds a number outside the enum, and then there is no controller.
    return {};
}

// Entry and exit differ only in clip and mask, with the same fade at both ends and normal speed.
void CharacterState::StartState(CharacterAnimation& animation) const {
    animation.CrossFadeGesture(enterClip, enterAvatarMask, GESTURE_FADE, GESTURE_FADE, 1);
}

void CharacterState::ExitState(CharacterAnimation& animation) const {
    animation.CrossFadeGesture(exitClip, exitAvatarMask, GESTURE_FADE, GESTURE_FADE, 1);
}

void CharacterState::Describe(Fields& fields) {
    fields("type", type);
    fields("rtcSimple", rtcSimple);
    fields("rtcLocomotion", rtcLocomotion);
    fields("rtcOther", rtcOther);
    fields("enterClip", enterClip);
    fields("enterAvatarMask", enterAvatarMask);
    fields("exitClip", exitClip);
    fields("exitAvatarMask", exitAvatarMask);
}

void AnimationClipGroup::Describe(Fields& fields) { fields("message", message); }

}  // namespace Tessera::Characters
