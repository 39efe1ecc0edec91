#pragma once

#include "core/runtime/condition.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/properties.h"

namespace Tessera::Core {

/// Whether an object is there, and active in its scene or not as `isActive` says.
class ConditionActiveObject : public ICondition {
public:
    TargetSceneObject target;
    BoolProperty isActive{true};

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

/// Whether an object is there at all.
class ConditionExistsObject : public ICondition {
public:
    TargetSceneObject target;

    void Describe(Fields& fields) override { fields("target", target); }
    bool Check(Ref<SceneObject> invoker) override { return bool(target.GetSceneObject(invoker)); }
};

/// Whether an object carries a tag.
class ConditionTag : public ICondition {
public:
    TargetSceneObject targetSceneObject;
    std::string conditionTag;

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

/// Whether a component is there, and at work or not as `state` says.
class ConditionEnabledComponent : public ICondition {
public:
    enum class State { IsEnabled, IsDisabled };

    Ref<Component> component;
    State state = State::IsEnabled;

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject>) override;
};

/// Asks about an object's body. Beware: it holds when there is no object, though not for an object without a body.
class ConditionRigidbody : public ICondition {
public:
    enum class Question { IsKinematic, IsSleeping };

    TargetSceneObject target;
    Question condition = Question::IsKinematic;

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Core
