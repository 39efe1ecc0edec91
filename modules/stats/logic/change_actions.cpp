/*
 * Carries out the actions that change attributes, stats, modifiers and status effects on a
 * target's Stats. The attribute and stat actions share one path: Perform supplies a name and three
 * member functions, and Apply finds the Stats, gets the operand and calls the function that fits
 * the operation. The other two find the Stats themselves and choose the call directly. In all of
 * them, a target without Stats leaves everything as it was.
 */
#include "modules/stats/logic/change_actions.h"

namespace Tessera {

void StatsChangeAction::Describe(Fields& fields) {
    fields("target", target);
    fields("opponent", opponent);
    fields("operation", operation);
    fields("valueType", valueType);
    fields("amount", amount);
    fields("formula", formula);
}

void StatsChangeAction::Apply(Ref<SceneObject> invoker, std::string_view name, Change set, Change add,
                              Change multiply) const {
    const Ref<Stats> stats = FindStats(target, invoker);
    // The operand is empty when there are no Stats or the chosen formula is not set. An operand of
    // 0 is still a value and is applied.
    const std::optional<float> operand = stats ? Operand(invoker, stats) : std::nullopt;
    if (!operand) return;
    switch (operation) {
        // The functions are passed in as member pointers, so one switch serves both kinds. For an
        // attribute with Add and an amount of 5, the Add case calls AddAttrValue with the name and
        // 5.
        case Operation::Set: return (*stats.*set)(name, *operand, true);
        case Operation::Add: return (*stats.*add)(name, *operand, true);
        case Operation::Multiply: return (*stats.*multiply)(name, *operand, true);
    }
}

std::optional<float> StatsChangeAction::Operand(Ref<SceneObject> invoker, Ref<Stats> stats) const {
    switch (valueType) {
        case ValueType::Value: return amount.GetValue(invoker);
        case ValueType::Formula:
            if (!formula) return std::nullopt;
            // The base value is 0, so "this[value]" reads 0 here. Plain clauses read the Stats
            // being changed and ":other" ones the opponent's, which may be missing as long as no
            // clause asks for it.
            return formula->formula.Calculate(0, stats, FindStats(opponent, invoker));
    }
    return 0;
}

void ActionChangeAttribute::Describe(Fields& fields) {
    StatsChangeAction::Describe(fields);
    fields("attribute", attribute);
}

void ActionChangeAttribute::Perform(Ref<SceneObject> invoker) {
    if (!attribute) return;
    Apply(invoker, attribute->attribute.uniqueName, &Stats::SetAttrValue, &Stats::AddAttrValue,
          &Stats::MultiplyAttrValue);
}

void ActionChangeStat::Describe(Fields& fields) {
    StatsChangeAction::Describe(fields);
    fields("stat", stat);
}

void ActionChangeStat::Perform(Ref<SceneObject> invoker) {
    if (stat) Apply(invoker, stat->stat.uniqueName, &Stats::SetStatBase, &Stats::AddStatBase, &Stats::MultiplyStatBase);
}

void ActionStatModifier::Describe(Fields& fields) {
    fields("target", target);
    fields("operation", operation);
    // The modifier is dereferenced without a test, so statModifier must point to an object by the
    // time the fields are described.
    fields("statModifier", *statModifier);
}

void ActionStatModifier::Perform(Ref<SceneObject> invoker) {
    const Ref<Stats> stats = ExpectStats(target, invoker, "Action Stats Modifier", *this);
    if (!stats) return;
    switch (operation) {
        case Operation::Add: return stats->AddStatModifier(statModifier);
        case Operation::Remove: return stats->RemoveStatModifier(*statModifier);
    }
}

void ActionStatusEffect::Describe(Fields& fields) {
    fields("target", target);
    fields("operation", operation);
    fields("statusEffect", statusEffect);
}

void ActionStatusEffect::Perform(Ref<SceneObject> invoker) {
    using enum StatusEffect::Type;
    const Ref<Stats> stats = ExpectStats(target, invoker, "Action Status Effect", *this);
    if (!stats) return;
    switch (operation) {
        case Operation::Add: return stats->AddStatusEffect(statusEffect);
        case Operation::Remove: return stats->RemoveStatusEffect(statusEffect);
        case Operation::RemovePositives: return stats->RemoveStatusEffect(Positive);
        case Operation::RemoveNegatives: return stats->RemoveStatusEffect(Negative);
        case Operation::RemoveOthers: return stats->RemoveStatusEffect(Other);
        case Operation::RemoveAll:
            // RemoveStatusEffect takes one type at a time, so a new type has to be added to this
            // list to be covered by RemoveAll.
            for (const StatusEffect::Type type : {Positive, Negative, Other}) stats->RemoveStatusEffect(type);
    }
}

}  // namespace Tessera
