#pragma once

#include "core/variables/properties.h"
#include "modules/characters/logic/animator_action.h"

// Actions that lay gestures and states over a character's own animation.
namespace Tessera::Characters {

/// Plays a clip once, and may wait for it.
class ActionCharacterGesture : public StoppableAction {
public:
    TargetCharacter character;
    Ref<AnimationClip> clip;
    Ref<BodyMask> avatarMask;
    NumberProperty speed{1};
    float fadeIn = 0.1f, fadeOut = 0.1f;
    bool waitTillComplete = false;

    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
    void Stop() override;
    void Describe(Fields& fields) override;

private:
    Ref<CharacterAnimator> characterAnimator;
};

/// Fades out every gesture.
class ActionCharacterStopGesture : public AnimatorAction {
public:
    float transition = 0.2f;

    void Animate(CharacterAnimator& animator, Ref<SceneObject>) override { animator.StopGesture(transition); }
    void Describe(Fields& fields) override;
};

/// Puts a state on one of the layers, or clears that layer.
class ActionCharacterState : public AnimatorAction {
public:
    enum class StateAction { Change, Reset };
    enum class StateInput { StateAsset, AnimationClip };

    StateAction action = StateAction::Change;
    CharacterAnimation::Layer layer = CharacterAnimation::Layer::Layer1;
    Ref<BodyMask> avatarMask;
    /// Which of the next two is played.
    StateInput state = StateInput::StateAsset;
    Ref<CharacterState> stateAsset;
    Ref<AnimationClip> stateClip;
    NumberProperty weight{1}, speed{1};
    float transitionTime = 0.25f;

    ActionCharacterState() : AnimatorAction(Who::Player) {}

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Changes how much of a layer's state shows.
class ActionCharacterStateWeight : public AnimatorAction {
public:
    CharacterAnimation::Layer layer = CharacterAnimation::Layer::Layer1;
    NumberProperty weight{1};

    ActionCharacterStateWeight() : AnimatorAction(Who::Player) {}

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Replaces the base controller with that of a state.
class ActionCharacterDefaultState : public AnimatorAction {
public:
    Ref<CharacterState> state;

    ActionCharacterDefaultState() : AnimatorAction(Who::Player) {}

    void Animate(CharacterAnimator& animator, Ref<SceneObject>) override;
    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Characters
