#pragma once

#include "core/runtime/condition.h"
#include "core/variables/properties.h"
#include "modules/stats/stats_target.h"

namespace Tessera {

/// Compares an attribute with `value`, or how full it is with `percent`.
class ConditionAttr : public ICondition {
public:
    enum class Comparison { ValueIsGreaterOrEqual, ValueIsLessOrEqual, PercentIsGreaterOrEqual, PercentIsLessOrEqual };

    TargetSceneObject target{TargetSceneObject::Target::Player};
    Ref<AttrAsset> attribute;
    Comparison compare = Comparison::ValueIsGreaterOrEqual;
    NumberProperty value{1};
    /// From 0 to 1.
    float percent = 0.5f;

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

/// Compares a number of the target's with `value`. `Equal` and `Different` allow for rounding errors.
class StatsComparison : public ICondition {
public:
    enum class Comparison { Greater, Less, Equal, Different, GreaterOrEqual, LessOrEqual };

    TargetSceneObject target{TargetSceneObject::Target::Player};
    Comparison compare = Comparison::Less;
    NumberProperty value{1};

    void Describe(Fields& fields) override;

protected:
    bool Holds(float number, Ref<SceneObject> invoker) const;
};

/// Compares a stat.
class ConditionStat : public StatsComparison {
public:
    Ref<StatAsset> stat;

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

/// Compares a formula's result. It finds the stats of inactive children too, and needs only those that it reads.
class ConditionFormula : public StatsComparison {
public:
    Ref<FormulaAsset> formula;
    TargetSceneObject other{TargetSceneObject::Target::Invoker};

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

/// Holds while the target is under a status effect.
class ConditionStatusEffect : public ICondition {
public:
    TargetSceneObject target{TargetSceneObject::Target::Player};
    Ref<StatusEffectAsset> statusEffect;

    void Describe(Fields& fields) override;
    bool Check(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera
