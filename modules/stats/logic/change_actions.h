#pragma once

#include "core/runtime/action.h"
#include "core/variables/properties.h"
#include "modules/stats/stats_target.h"

namespace Tessera {

/// Changes a number of the target's by an amount, or by the result of a formula.
class StatsChangeAction : public InstantAction {
public:
    enum class Operation { Set, Add, Multiply };
    enum class ValueType { Value, Formula };

    TargetSceneObject target{TargetSceneObject::Target::Player};
    /// The formula's other side.
    TargetSceneObject opponent{TargetSceneObject::Target::Invoker};
    Operation operation = Operation::Add;
    ValueType valueType = ValueType::Value;
    NumberProperty amount{1};
    Ref<FormulaAsset> formula;

    void Describe(Fields& fields) override;

protected:
    using Change = void (Stats::*)(std::string_view, float, bool);

    /// Calls whichever of the three `operation` picks.
    void Apply(Ref<SceneObject> invoker, std::string_view name, Change set, Change add, Change multiply) const;

private:
    std::optional<float> Operand(Ref<SceneObject> invoker, Ref<Stats> stats) const;
};

/// Changes the value of an attribute.
class ActionChangeAttribute : public StatsChangeAction {
public:
    Ref<AttrAsset> attribute;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Changes the base value of a stat.
class ActionChangeStat : public StatsChangeAction {
public:
    Ref<StatAsset> stat;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Puts a modifier on a stat, or takes away one that is like it.
class ActionStatModifier : public InstantAction {
public:
    enum class Operation { Add, Remove };

    TargetSceneObject target{TargetSceneObject::Target::Invoker};
    Operation operation = Operation::Add;

    /// Every stat that it was added to shares it, and keeps it when this action is gone.
    const std::shared_ptr<StatModifier> statModifier = std::make_shared<StatModifier>();

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Adds or removes one entry of a status effect, or lifts all effects of a type.
class ActionStatusEffect : public InstantAction {
public:
    enum class Operation { Add, Remove, RemoveAll, RemovePositives, RemoveNegatives, RemoveOthers };

    TargetSceneObject target{TargetSceneObject::Target::Invoker};
    Operation operation = Operation::Add;
    Ref<StatusEffectAsset> statusEffect;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera
