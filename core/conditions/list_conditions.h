#pragma once

#include "core/runtime/condition.h"
#include "core/targets/target_scene_object.h"

namespace Tessera::Variables {

/// Whether a list holds an object.
class ConditionSceneObjectInList : public ICondition {
public:
    HelperListVariable listVariables;
    TargetSceneObject containsObject;

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

/// Compares a list's length with `count`. False without a list.
class ConditionListVariableCount : public ICondition {
public:
    enum class Comparison { Equals, Different, LessThan, GreaterThan };

    HelperListVariable listVariable;
    Comparison comparison = Comparison::Equals;
    int count = 0;

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Variables
