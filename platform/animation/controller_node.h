#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/animation/blend_graph.h"

namespace Platform {

/// Runs a controller on the parameters of the animator that plays it.
///
/// Setting `time` before its first frame starts its states that far in, which keeps it in step with another node.
class ControllerNode : public BlendNode {
public:
    explicit ControllerNode(Ref<RuntimeController> controller);

    /// For this node alone, in place of the animator's value.
    void SetFloat(int id, float value) { ownParameters.Set(id, value); }

    /// A layer that is not there is passed over.
    void SetLayerWeight(int layer, float weight);
    /// The state that the layer is in, or is fading into. Empty for a layer that is not there.
    std::string_view StateName(int layer) const;

    void Pose(Rig& rig) const override;

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    /// One visit to a state. Those that are being left stay until they have faded out.
    struct Visit {
        int state = 0;
        /// In rounds of its clips.
        double phase = 0;
        float weight = 1;
    };

    struct Part {
        Ref<AnimationClip> clip;
        float weight, time;
    };

    struct LayerRun {
        float weight = 1;
        /// The current one is last.
        std::vector<Visit> visits;
        float fadeSeconds = 0;
        /// What the visits come to this frame.
        std::vector<Part> parts;
    };

    void Moved(AnimationStep& step, double from, float weight) override;
    float Read(const AnimationStep& step, int id) const;
    void TakeTransition(AnimationStep& step, const AnimatorController::Layer& layer, LayerRun& run) const;
    static void Fade(LayerRun& run, float seconds);
    void PlayVisit(AnimationStep& step, const State& state, Visit& visit, LayerRun& run, double seconds, float weight);

    Ref<RuntimeController> controller;
    Ref<AnimatorController> machine;
    ParameterValues ownParameters;
    std::vector<LayerRun> layers;
    bool started = false;
};

}  // namespace Platform
