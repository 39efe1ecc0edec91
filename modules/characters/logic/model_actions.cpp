/*
 * Changes a character's model and visibility, what hangs on its bones, and where its hands and
 * head are aimed. Each action gets a live animator from its base class, asks it for the helper
 * concerned, and does nothing if that helper is missing. Objects to attach, reach for or look at
 * are resolved from the invoker when the action runs. Switching inverse kinematics is simpler: it
 * sets one flag on the animator.
 */
#include "modules/characters/logic/model_actions.h"

#include "modules/characters/animation/character_attachments.h"
#include "modules/characters/ik/character_head_track.h"

namespace Tessera::Characters {

void ActionCharacterModel::Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) {
    // The template is resolved against the invoker, which need not be the character whose model
    // changes.
    animator.ChangeModel(templateModel.GetSceneObject(invoker));
}

void ActionCharacterModel::Describe(Fields& fields) {
    AnimatorAction::Describe(fields);
    fields("templateModel", templateModel);
}

void ActionCharacterVisibility::Describe(Fields& fields) {
    AnimatorAction::Describe(fields);
    fields("visible", visible);
}

void ActionCharacterAttachment::Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) {
    const Ref<CharacterAttachments> attachments = animator.GetCharacterAttachments();
    if (!attachments) return;
    // Only Attach reads the instance, space, position and rotation. The other two go by the bone
    // alone.
    switch (action) {
        case Action::Attach:
            // The rotation is stored as Euler angles and converted here, just before use.
            attachments->Attach(bone, instance.GetSceneObject(invoker), position, FromEuler(rotation), space);
            break;
        case Action::Detach: attachments->Detach(bone); break;
        case Action::Remove: attachments->Remove(bone); break;
    }
}

void ActionCharacterAttachment::Describe(Fields& fields) {
    AnimatorAction::Describe(fields);
    fields("action", action);
    fields("bone", bone);
    fields("instance", instance);
    fields("space", space);
    fields("position", position);
    fields("rotation", rotation);
}

void ActionCharacterHand::Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) {
    const Ref<CharacterHandIK> hands = animator.GetCharacterHandIK();
    if (!hands) return;
    // The same duration serves both ways, but the target is resolved only for reaching, so letting
    // go works without one.
    action == Action::Reach ? hands->Reach(hand, reachTarget.GetTransform(invoker), duration)
                            : hands->LetGo(hand, duration);
}

void ActionCharacterHand::Describe(Fields& fields) {
    AnimatorAction::Describe(fields);
    fields("action", action);
    fields("hand", hand);
    fields("reachTarget", reachTarget);
    fields("duration", duration);
}

void ActionHeadTrack::Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) {
    const Ref<CharacterHeadTrack> head = animator.GetHeadTracker();
    if (!head) return;
    // Speed matters only when tracking starts; Untrack takes no settings.
    trackState == TRACK_STATE::TrackTarget ? head->Track(trackTarget.GetTransform(invoker), speed) : head->Untrack();
}

void ActionHeadTrack::Describe(Fields& fields) {
    AnimatorAction::Describe(fields);
    fields("trackState", trackState);
    fields("trackTarget", trackTarget);
    fields("speed", speed);
}

void ActionCharacterIK::Animate(CharacterAnimator& animator, Ref<SceneObject>) {
    // The parts are independent: switching the feet off leaves the head and hands as they were.
    // Setting the same value twice changes nothing more.
    switch (part) {
        case Section::Head: animator.useSmartHeadIK = enable; break;
        case Section::Hands: animator.useHandIK = enable; break;
        case Section::Feet: animator.useFootIK = enable; break;
    }
}

void ActionCharacterIK::Describe(Fields& fields) {
    AnimatorAction::Describe(fields);
    fields("part", part);
    fields("enable", enable);
}

}  // namespace Tessera::Characters
