#pragma once

#include "core/runtime/action.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/properties.h"
#include "platform/animation/animator.h"
#include "platform/animation/director.h"
#include "platform/render/video_player.h"

namespace Tessera::Core {

/// Sets a parameter of an object's animator.
class ActionAnimate : public InstantAction {
public:
    TargetSceneObject animator;
    std::string parameterName = "Parameter Name";
    /// Chooses among the three values.
    ParameterType parameterType = ParameterType::Trigger;
    int parameterInteger = 1;
    float parameterFloat = 1;
    bool parameterBool = true;

    void Describe(Fields& fields) override;
    void AfterReading() const override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Sets the weight of an animator's layer.
class ActionAnimatorLayer : public InstantAction {
public:
    Ref<Animator> animator;
    int layerIndex = 1;
    float weight = 0;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject>) override;
};

/// Eases a blend shape to `weight` over game time, in every mesh at or below an object that has it.
class ActionBlendShape : public IAction {
public:
    TargetSceneObject skinnedMeshRenderer;
    StringProperty blendShape{"Blend-Shape-Name"};
    float duration = 0.1f;
    NumberProperty weight{1};

    void Describe(Fields& fields) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
};

enum class Playback { Play, Pause, Stop };

/// Plays, pauses or stops a sequence.
class ActionTimeline : public InstantAction {
public:
    Ref<Director> director;
    Playback operation = Playback::Play;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject>) override;
};

/// Plays, pauses or stops a video.
class ActionVideoPlay : public InstantAction {
public:
    Ref<VideoPlayer> videoPlayer;
    Playback option = Playback::Play;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject>) override;
};

}  // namespace Tessera::Core
