#pragma once

#include "core/runtime/action.h"
#include "core/runtime/condition.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/variable_property.h"
#include "platform/services/destruction.h"
#include "platform/services/feedback_player.h"

// What the game adds to Tessera's verbs. An action whose service component is not set does nothing.
namespace Tessera::Core {

/// Holds its list for as many seconds of game time as a variable says.
class Action_WaitVariable : public StoppableAction {
public:
    /// It is read with no invoker.
    VariableProperty waitTime;

    Routine Execute(Ref<SceneObject>, ActionSpan, int) override;
    void Describe(Fields& fields) override;
};

/// Plays the feedback player on the main camera, if it has one.
class Action_CameraShakeFeedbacks : public InstantAction {
    void Perform(Ref<SceneObject>) override;
};

/// Plays a feedback player.
class Action_PlayFeedbacks : public InstantAction {
public:
    Ref<FeedbackPlayer> feedbacks;
    /// These two are stored, but have no effect.
    TargetSceneObject target{TargetSceneObject::Target::Player};
    float attenuation = 1;

    void Describe(Fields& fields) override;

private:
    void Perform(Ref<SceneObject>) override;
};

/// Gives the player one haptic pulse.
class Action_EasyVibration : public InstantAction {
public:
    /// On whose behalf; the device has one motor for everybody.
    TargetSceneObject Target{TargetSceneObject::Target::Player};
    float intensity = 0.85f, sharpness = 0.05f;
    bool alsoRumble = true;

    void Describe(Fields& fields) override;

private:
    void Perform(Ref<SceneObject>) override;
};

/// Sets a bomb off at once.
class Action_DestructionBomb : public InstantAction {
public:
    Ref<Bomb> bomb;

    void Describe(Fields& fields) override;

private:
    void Perform(Ref<SceneObject>) override;
};

/// Fires a fracture gun once.
class Action_DestructionGun : public InstantAction {
public:
    Ref<FractureGun> gun;

    void Describe(Fields& fields) override;

private:
    void Perform(Ref<SceneObject>) override;
};

/// Sends a custom event, with one bool, to the graph on an object.
class Action_SendGraphEvent : public InstantAction {
public:
    std::string eventStr;
    TargetSceneObject graphTarget;
    bool param = false;

    void Describe(Fields& fields) override;

private:
    void Perform(Ref<SceneObject> target) override;
};

/// Starts a tween of an object's local scale, and does not wait for it.
class Action_AnimateScale : public InstantAction {
public:
    Vector3 scale;
    float duration = 0;
    TargetSceneObject scaleTarget;

    void Describe(Fields& fields) override;

private:
    void Perform(Ref<SceneObject> target) override;
};

/// A plain switch.
class Condition_AtoBcanShoot : public ICondition {
public:
    bool satisfied = true;

    bool Check(Ref<SceneObject>) override { return satisfied; }
    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Core
