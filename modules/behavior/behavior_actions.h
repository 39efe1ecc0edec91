#pragma once

#include "core/targets/target_scene_object.h"
#include "modules/behavior/behavior.h"

namespace Tessera::Behavior {

/// An action on the agent of some object. Without one it does nothing.
class BehaviorAction : public InstantAction {
public:
    TargetSceneObject behavior;

    void Describe(Fields& fields) override { fields("behavior", behavior); }

protected:
    virtual void Apply(Behavior& agent) = 0;

private:
    void Perform(Ref<SceneObject> target) final;
};

/// Starts an idle agent from a clean slate.
class ActionStartBehavior : public BehaviorAction {
    void Apply(Behavior& agent) override { agent.StartExecuting(); }
};

/// Ends an agent's ticks. Its running tasks go on.
class ActionStopBehavior : public BehaviorAction {
    void Apply(Behavior& agent) override { agent.Stop(); }
};

/// Makes an agent's next tick start from a clean slate. Its running tasks go on.
class ActionResetBehavior : public BehaviorAction {
    void Apply(Behavior& agent) override { agent.ResetState(); }
};

/// Ticks an agent now, even an idle one.
class ActionForceUpdateBehavior : public BehaviorAction {
    void Apply(Behavior& agent) override { agent.Execute(); }
};

/// Changes how often an agent ticks.
class ActionSetUpdateBehavior : public BehaviorAction {
public:
    Behavior::UpdateTime update = Behavior::UpdateTime::SetFrequency;
    int frequency = 1;

    void Describe(Fields& fields) override;

private:
    void Apply(Behavior& agent) override;
};

}  // namespace Tessera::Behavior
