#pragma once

#include "platform/animation/controller_node.h"
#include "platform/animation/inverse_kinematics.h"
#include "platform/scene/component.h"

namespace Platform {

/// Poses its object and those below it each frame, from a controller or from a blend graph that it is given.
///
/// A disabled animator leaves the model alone, and goes on from where it was; one whose object was switched off starts
/// its controller afresh. It never moves its own object unless a clip names it.
class Animator : public Component {
public:
    /// Played while there is no graph.
    Ref<RuntimeController> controller;
    /// The model has objects named after the `HumanBone`s, each facing forward and upright at rest.
    bool humanoid = false;
    /// Goes on while the game is paused.
    bool unscaledTime = false;

    Animator();
    ~Animator() override;

    /// For the engine.
    static void StepAll();

    /// Parameters go by `ParameterId`. One that nothing reads is kept all the same; one never set is 0.
    void SetFloat(int id, float value) { parameters.Set(id, std::isfinite(value) ? value : 0); }
    void SetInteger(int id, int value) { parameters.Set(id, float(value)); }
    void SetBool(int id, bool value) { parameters.Set(id, value); }
    /// It stays set until a transition uses it.
    void SetTrigger(int id) { parameters.Set(id, 1); }
    float GetFloat(int id) const { return parameters.Get(id); }
    /// Whether `controller` lists it.
    bool HasParameter(int id) const;

    /// Plays `root` in place of `controller`; nothing goes back to that.
    void SetGraph(std::shared_ptr<BlendNode> root) { graph = std::move(root); }
    /// The node that runs `controller`, which a graph may use as its base. It is new whenever `controller` is.
    const std::shared_ptr<ControllerNode>& BaseNode();
    void SetLayerWeight(int layer, float weight) { BaseNode()->SetLayerWeight(layer, weight); }

    /// While a clip's event is being sent: the weight that the clip has in the blend. 1 at any other time.
    float EventWeight() const { return eventWeight; }

    /// Nothing for a bone that the model lacks, and for any bone unless it is `humanoid`.
    Ref<Transform> Bone(HumanBone bone);
    /// For `IkPassListener`s.
    IkTargets& Ik() { return ik; }

    void Enabled() override;
    void Disabled() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    Rig& GetRig();
    void Step();
    void RunIkPass();
    void Send(const AnimationStep::DueEvent& due);

    std::unique_ptr<Rig> rig;
    ParameterValues parameters;
    std::shared_ptr<BlendNode> graph;
    std::shared_ptr<ControllerNode> baseNode;
    Ref<RuntimeController> baseNodeController;
    IkTargets ik;
    std::vector<AnimationStep::DueEvent> dueEvents;
    std::vector<int> usedTriggers;
    std::vector<Ref<Component>> receivers;
    float eventWeight = 1;
};

}  // namespace Platform
