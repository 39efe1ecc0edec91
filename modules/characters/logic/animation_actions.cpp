/*
 * Plays and stops gestures, and sets, reweighs or clears animation states, by handing stored
 * settings to a character's animator. The gesture action runs in two steps: InstantExecute starts
 * the clip and keeps the animator it used, then Execute waits on that animator and Stop fades it
 * out. The other actions do their work in a single Animate call, which the base class makes only
 * when there is an animator.
 */
#include "modules/characters/logic/animation_actions.h"

namespace Tessera::Characters {

bool ActionCharacterGesture::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    const Ref<Character> subject = character.GetCharacter(invoker);
    // Without a clip the animator is dropped too, so neither Execute nor Stop touches one left
    // from an earlier run.
    characterAnimator = subject && clip ? subject->GetCharacterAnimator() : nullptr;
    if (characterAnimator) {
        characterAnimator->CrossFadeGesture(clip, speed.GetValue(invoker), avatarMask, fadeIn, fadeOut);
    }
    // False leads on to Execute, even when nothing was started; Execute then skips its loop and
    // finishes.
    return !waitTillComplete;
}

Routine ActionCharacterGesture::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    // The flag outlives a run, so an earlier stop would otherwise end this wait at once.
    forceStop = false;
    // A clip of 2 seconds at speed 0.5 is waited for 4 seconds. The fades add nothing to that.
    if (characterAnimator && clip) {
        // At a speed of 0 the gesture holds until it is stopped, and so does the list.
        const float end = Time::Now() + DivideOr(clip->length, speed.GetValue(invoker), INFINITE);
        while (!forceStop && Time::Now() <= end) co_yield NextFrame{};
    }
    co_yield 0;
}

void ActionCharacterGesture::Stop() {
    StoppableAction::Stop();
    if (characterAnimator) characterAnimator->StopGesture(fadeOut);
}

// This class does not derive from CharacterAction, so it has to list `character` itself.
void ActionCharacterGesture::Describe(Fields& fields) {
    fields("character", character);
    fields("clip", clip);
    fields("avatarMask", avatarMask);
    fields("speed", speed);
    fields("fadeIn", fadeIn);
    fields("fadeOut", fadeOut);
    fields("waitTillComplete", waitTillComplete);
}

void ActionCharacterStopGesture::Describe(Fields& fields) {
    AnimatorAction::Describe(fields);
    fields("transition", transition);
}

void ActionCharacterState::Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) {
    // A reset needs only the layer and the transition time; the state, mask, weight and speed are
    // not read.
    if (action == StateAction::Reset) return animator.ResetState(transitionTime, int(layer));

    // Generic because an asset and a clip are different types that go to the same SetState call.
    const auto play = [&](auto source) {
        animator.SetState(source, avatarMask, weight.GetValue(invoker), transitionTime, speed.GetValue(invoker),
                          int(layer));
    };
    state == StateInput::StateAsset ? play(stateAsset) : play(stateClip);
}

void ActionCharacterState::Describe(Fields& fields) {
    AnimatorAction::Describe(fields);
    fields("action", action);
    fields("layer", layer);
    fields("avatarMask", avatarMask);
    fields("state", state);
    fields("stateAsset", stateAsset);
    fields("stateClip", stateClip);
    fields("weight", weight);
    fields("transitionTime", transitionTime);
    fields("speed", speed);
}

void ActionCharacterStateWeight::Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) {
    animator.ChangeStateWeight(int(layer), weight.GetValue(invoker));
}

void ActionCharacterStateWeight::Describe(Fields& fields) {
    AnimatorAction::Describe(fields);
    fields("layer", layer);
    fields("weight", weight);
}

void ActionCharacterDefaultState::Animate(CharacterAnimator& animator, Ref<SceneObject>) {
    // With no state chosen, the controller stays as it is.
    if (state) animator.ResetControllerTopology(state->GetRuntimeAnimatorController());
}

void ActionCharacterDefaultState::Describe(Fields& fields) {
    AnimatorAction::Describe(fields);
    fields("state", state);
}

}  // namespace Tessera::Characters
