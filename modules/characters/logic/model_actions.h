#pragma once

#include "core/targets/target_scene_object.h"
#include "modules/characters/ik/character_hand_ik.h"
#include "modules/characters/logic/animator_action.h"

// Actions on a character's model: what it is, what it carries, and where its head and hands go.
namespace Tessera::Characters {

/// Replaces the model with a copy of a template.
class ActionCharacterModel : public AnimatorAction {
public:
    TargetSceneObject templateModel;

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Shows or hides the model.
class ActionCharacterVisibility : public AnimatorAction {
public:
    bool visible = true;

    ActionCharacterVisibility() : AnimatorAction(Who::Invoker) {}

    void Animate(CharacterAnimator& animator, Ref<SceneObject>) override { animator.SetVisibility(visible); }
    void Describe(Fields& fields) override;
};

/// Hangs something on a bone; or lets go of, or destroys, all that hangs there.
class ActionCharacterAttachment : public AnimatorAction {
public:
    enum class Action { Attach, Detach, Remove };

    Action action = Action::Attach;
    HumanBone bone = HumanBone::RightHand;
    TargetSceneObject instance;
    Space space = Space::Self;
    Vector3 position, rotation;

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Has a hand reach for something, or let go.
class ActionCharacterHand : public AnimatorAction {
public:
    enum class Action { Reach, LetGo };

    Action action = Action::Reach;
    CharacterHandIK::Limb hand = CharacterHandIK::Limb::LeftHand;
    TargetSceneObject reachTarget;
    float duration = 0.5f;

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Has a character look at something, or stop.
class ActionHeadTrack : public AnimatorAction {
public:
    enum class TRACK_STATE { TrackTarget, Untrack };

    TRACK_STATE trackState = TRACK_STATE::TrackTarget;
    TargetSceneObject trackTarget;
    /// About how many seconds the head takes to get there.
    float speed = 0.5f;

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Switches inverse kinematics on or off for one part of the body.
class ActionCharacterIK : public AnimatorAction {
public:
    enum class Section { Head, Hands, Feet };

    Section part = Section::Head;
    bool enable = false;

    ActionCharacterIK() : AnimatorAction(Who::Player) {}

    void Animate(CharacterAnimator& animator, Ref<SceneObject>) override;
    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Characters
