#pragma once

#include "core/runtime/condition.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/properties.h"

// None of these holds while one of its objects is missing.
namespace Tessera::Behavior {

/// Whether an observer sees a target, or does not.
class ConditionCanSee : public ICondition {
public:
    enum class Condition { CanSee, CanNotSee };

    TargetSceneObject observer{TargetSceneObject::Target::Invoker};
    Condition condition = Condition::CanSee;
    TargetSceneObject target{TargetSceneObject::Target::Player};

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

/// Whether two objects are at most `distance` apart.
class ConditionDistanceBelow : public ICondition {
public:
    TargetSceneObject objectA{TargetSceneObject::Target::Invoker};
    NumberProperty distance{5};
    TargetSceneObject objectB{TargetSceneObject::Target::Player};

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

/// Whether an object is at most `angle` away from straight ahead of an observer.
class ConditionRelativeAngle : public ICondition {
public:
    TargetSceneObject observer{TargetSceneObject::Target::Invoker};
    TargetSceneObject otherObject{TargetSceneObject::Target::Player};
    NumberProperty angle{90};

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Behavior
