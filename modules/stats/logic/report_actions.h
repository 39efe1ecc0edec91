#pragma once

#include "core/runtime/action.h"
#include "core/variables/variable_property.h"
#include "modules/stats/stats_target.h"

// Actions that only read stats, into the log or into a variable.
namespace Tessera {

/// Logs an attribute's value and maximum.
class ActionDebugAttribute : public InstantAction {
public:
    TargetSceneObject target{TargetSceneObject::Target::Invoker};
    Ref<AttrAsset> attribute;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Logs a stat's value.
class ActionDebugStat : public InstantAction {
public:
    TargetSceneObject target{TargetSceneObject::Target::Invoker};
    Ref<StatAsset> stat;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Logs a formula's result. Unlike the other verbs, it does not look for stats in the children of its two objects.
class ActionDebugFormula : public InstantAction {
public:
    Ref<FormulaAsset> formula;
    float initialValue = 1;
    TargetSceneObject origin{TargetSceneObject::Target::Invoker};
    TargetSceneObject target{TargetSceneObject::Target::Player};

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Copies an attribute's value into a variable, once.
class ActionSyncAttrVariable : public InstantAction {
public:
    TargetSceneObject target{TargetSceneObject::Target::Player};
    Ref<AttrAsset> attribute;
    VariableProperty variable;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Copies a stat's value into a variable, once.
class ActionSyncStatVariable : public InstantAction {
public:
    TargetSceneObject target{TargetSceneObject::Target::Player};
    Ref<StatAsset> stat;
    VariableProperty variable;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera
