#pragma once

#include "core/runtime/action.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/properties.h"

namespace Tessera::Behavior {

/// Changes how far an object sees.
class ActionPerceptionDistance : public InstantAction {
public:
    TargetSceneObject perception;
    NumberProperty distance{5};

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Changes how wide an object sees.
class ActionPerceptionFoV : public InstantAction {
public:
    TargetSceneObject perception;
    NumberProperty angle{160};

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Has an observer test a target at every physics step, rather than each time it is asked; or ends that.
class ActionSightTracking : public IAction {
public:
    enum class Operation { StartTracking, StopTracking };

    TargetSceneObject observer{TargetSceneObject::Target::Invoker};
    Operation operation = Operation::StartTracking;
    TargetSceneObject target{TargetSceneObject::Target::Player};

    void Describe(Fields& fields) override;
    /// With something missing, it holds its list for a frame instead.
    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
};

}  // namespace Tessera::Behavior
