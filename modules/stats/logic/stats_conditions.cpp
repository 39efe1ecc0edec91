/*
 * Answers yes-or-no questions about a target's stats. Each check finds the stats anew from the
 * invoker and keeps nothing for the next one. The stat and formula checks share the comparison in
 * their base class, while the attribute check has its own because it can also measure fullness.
 * Missing stats make a check fail, except that a formula is calculated all the same.
 */
#include "modules/stats/logic/stats_conditions.h"

namespace Tessera {

void ConditionAttr::Describe(Fields& fields) {
    fields("target", target);
    fields("attribute", attribute);
    fields("compare", compare);
    fields("value", value);
    fields("percent", percent);
}

bool ConditionAttr::Check(Ref<SceneObject> invoker) {
    const Ref<Stats> stats = ExpectStats(target, invoker, "Condition Attribute", *this);
    // False whichever comparison is chosen, so a missing target is neither above nor below the
    // bound.
    if (!stats || !attribute) return false;
    const std::string& name = attribute->attribute.uniqueName;
    switch (compare) {
        case Comparison::ValueIsGreaterOrEqual: return stats->GetAttrValue(name) >= value.GetValue(invoker);
        case Comparison::ValueIsLessOrEqual: return stats->GetAttrValue(name) <= value.GetValue(invoker);
        // Both sides are shares of 1: an attribute at 30 of 120 gives 0.25, which fails against
        // the default of 0.5.
        case Comparison::PercentIsGreaterOrEqual: return stats->GetAttrValuePercent(name) >= percent;
        case Comparison::PercentIsLessOrEqual: return stats->GetAttrValuePercent(name) <= percent;
    }
    return false;
}

void StatsComparison::Describe(Fields& fields) {
    fields("target", target);
    fields("compare", compare);
    fields("value", value);
}

bool StatsComparison::Holds(float number, Ref<SceneObject> invoker) const {
    const float bound = value.GetValue(invoker);
    switch (compare) {
        case Comparison::Greater: return number > bound;
        case Comparison::Less: return number < bound;
        // Only this case and the next use the tolerance, so a number a hair above the bound can
        // pass both `Greater` and `Equal`.
        case Comparison::Equal: return Approximately(number, bound);
        case Comparison::Different: return !Approximately(number, bound);
        case Comparison::GreaterOrEqual: return number >= bound;
        case Comparison::LessOrEqual: return number <= bound;
    }
    return false;
}

void ConditionStat::Describe(Fields& fields) {
    StatsComparison::Describe(fields);
    fields("stat", stat);
}

bool ConditionStat::Check(Ref<SceneObject> invoker) {
    const Ref<Stats> stats = ExpectStats(target, invoker, "Condition Stat", *this);
    return stats && stat && Holds(stats->GetStat(stat->stat.uniqueName), invoker);
}

void ConditionFormula::Describe(Fields& fields) {
    StatsComparison::Describe(fields);
    fields("formula", formula);
    fields("other", other);
}

bool ConditionFormula::Check(Ref<SceneObject> invoker) {
    if (!formula) return false;
    const Ref<Stats> ours = FindStats(target, invoker, Inactive::Include);
    const Ref<Stats> theirs = FindStats(other, invoker, Inactive::Include);
    // The formula starts from 0 here, and a null side is passed through to it.
    return Holds(formula->formula.Calculate(0, ours, theirs), invoker);
}

void ConditionStatusEffect::Describe(Fields& fields) {
    fields("target", target);
    fields("statusEffect", statusEffect);
}

bool ConditionStatusEffect::Check(Ref<SceneObject> invoker) {
    const Ref<Stats> stats = ExpectStats(target, invoker, "Condition Status Effect", *this);
    return stats && stats->HasStatusEffect(statusEffect);
}

}  // namespace Tessera
