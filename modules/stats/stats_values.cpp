// Stats, their modifiers, and the attributes that they bound.
#include "modules/stats/stats.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "platform/base/text.h"

namespace Tessera {
namespace {

using Operation = Stats::EventArgs::Operation;
using Modifiers = std::vector<std::shared_ptr<const StatModifier>>;

// Constants are added to the value, while percentages are summed and applied once at the end, so
// they do not compound. A value of 100 with +20, 10% and 50% gives 120 * 1.6 = 192, in whatever
// order the modifiers stand.
float ApplyModifiers(float value, const Modifiers& modifiers) {
    float share = 0;
    for (const auto& modifier : modifiers) {
        if (modifier->type == StatModifier::EffectType::Contant) value += modifier->value;
        if (modifier->type == StatModifier::EffectType::Percent) share += modifier->value / 100;
    }
    return value * (1 + share);
}

}  // namespace

float Stats::GetStat(std::string_view stat, Ref<Stats> target) {
    RuntimeStatData& record = StatNamed(stat);
    // A formula takes the place of the plain base value, which it gets as an input. The modifiers
    // apply on top of either.
    return ApplyModifiers(record.formula ? CalculateFormula(record, target) : record.baseValue, record.statsModifiers);
}

float Stats::CalculateFormula(RuntimeStatData& record, Ref<Stats> target) {
    // The flag is still set if the formula of A reads B and that of B reads A again, so the second
    // entry into A throws instead of recursing without end.
    if (std::exchange(record.isCalculating, true)) {
        throw NestedTooDeep(fmt::format("The formula of the stat {} reads itself, directly or through other stats",
                                        QuoteName(record.statAsset->stat.uniqueName)));
    }
    // Made only after the check, or a nested call that throws would clear the flag of the outer
    // one. It also clears the flag when the formula itself throws.
    const ScopeExit finish([&] { record.isCalculating = false; });
    return record.formula->formula.Calculate(record.baseValue, this, target);
}

void Stats::SetStatBase(std::string_view stat, float value, bool informCallbacks) {
    RuntimeStatData& record = StatNamed(stat);
    record.baseValue = value;
    StatChanged(record, Operation::Change, informCallbacks);
}

void Stats::AddStatBase(std::string_view stat, float value, bool informCallbacks) {
    // Works on the stored base, not on what `GetStat` returns: a base of 10 plus 5 becomes 15,
    // whatever the modifiers add.
    SetStatBase(stat, StatNamed(stat).baseValue + value, informCallbacks);
}

void Stats::MultiplyStatBase(std::string_view stat, float value, bool informCallbacks) {
    SetStatBase(stat, StatNamed(stat).baseValue * value, informCallbacks);
}

void Stats::AddStatModifier(std::shared_ptr<const StatModifier> statModifier, bool informCallbacks) {
    // An empty modifier stands in for a null one, so that the check for a missing stat covers
    // both.
    RuntimeStatData* record = StatModifiedBy(statModifier ? *statModifier : StatModifier(), "AddStatModifier");
    if (!record) return;
    Modifiers& modifiers = record->statsModifiers;
    // Goes in before the first modifier of a later type. The list stays grouped by type, and those
    // of one type keep the order in which they were added.
    const auto place = std::ranges::find_if(
        modifiers, [&](const auto& held) { return SortFunctionStatModifiers(*statModifier, *held) < 0; });
    modifiers.insert(place, std::move(statModifier));
    StatChanged(*record, Operation::Add, informCallbacks);
}

void Stats::RemoveStatModifier(const StatModifier& statModifier, bool informCallbacks) {
    RuntimeStatData* record = StatModifiedBy(statModifier, "RemoveStatModifier");
    if (!record) return;
    Modifiers& modifiers = record->statsModifiers;
    // Matched by content, not by identity, so an equal modifier built elsewhere will do. Of two
    // alike only the first goes, and without a match there is no notice.
    const auto alike = std::ranges::find_if(modifiers, [&](const auto& held) {
        return held->stat == statModifier.stat && held->type == statModifier.type &&
               Approximately(held->value, statModifier.value);
    });
    if (alike == modifiers.end()) return;
    modifiers.erase(alike);
    StatChanged(*record, Operation::Remove, informCallbacks);
}

int Stats::SortFunctionStatModifiers(const StatModifier& a, const StatModifier& b) {
    return int(a.type > b.type) - int(a.type < b.type);
}

Stats::RuntimeStatData* Stats::StatModifiedBy(const StatModifier& modifier, std::string_view caller) {
    RequireInit();
    if (modifier.stat) return &runtimeStatsData.At(modifier.stat->uniqueID);
    Log::Error(fmt::format("{}: Undefined Stat object", caller), Path());
    return nullptr;
}

void Stats::StatChanged(const RuntimeStatData& record, Operation operation, bool informCallbacks) {
    // Raised even when `informCallbacks` is false, which silences only the two notices below.
    record.onChange.Invoke();
    if (!informCallbacks) return;
    onChangeStat.Invoke({record.statAsset->stat.uniqueName, operation});
    // The stat may be the maximum of attributes, so their listeners are told as well, with an
    // empty name because no single attribute is meant.
    onChangeAttr.Invoke({"", operation});
}

float Stats::GetAttrValue(std::string_view attribute, Ref<Stats>) { return AttrNamed(attribute).value; }

float Stats::GetAttrMaxValue(std::string_view attribute, Ref<Stats> target) {
    return GetStat(AttrNamed(attribute).statAsset->stat.uniqueName, target);
}

float Stats::GetAttrValuePercent(std::string_view attribute, Ref<Stats> target) {
    // A fraction rather than a number of hundredths: 30 out of a maximum of 120 gives 0.25.
    return GetAttrValue(attribute) / GetAttrMaxValue(attribute, target);
}

void Stats::SetAttrValue(std::string_view attribute, float value, bool informCallbacks) {
    RuntimeAttrData& record = AttrNamed(attribute);
    // Stored before it is clamped, because the formula of its maximum may read it.
    const float before = std::exchange(record.value, value);
    try {
        ClampAttribute(record);
    } catch (...) {
        // A maximum that cannot be calculated leaves the attribute as it was, and no notice goes
        // out.
        record.value = before;
        throw;
    }
    record.onChange.Invoke();
    if (!informCallbacks) return;
    onChangeAttr.Invoke({"", Operation::Change});
    onChangeAttr.Invoke({std::string(attribute), Operation::Change});
}

void Stats::AddAttrValue(std::string_view attribute, float value, bool informCallbacks) {
    // Starts from the stored value, and the sum is clamped: 90 plus 20 under a maximum of 100
    // gives 100.
    SetAttrValue(attribute, GetAttrValue(attribute) + value, informCallbacks);
}

void Stats::MultiplyAttrValue(std::string_view attribute, float value, bool informCallbacks) {
    SetAttrValue(attribute, GetAttrValue(attribute) * value, informCallbacks);
}

void Stats::ClampAttribute(RuntimeAttrData& record) {
    // The maximum is the stat after its formula and modifiers, calculated while `record.value` is
    // still unclamped.
    record.value = Clamp(record.value, 0, GetStat(record.statAsset->stat.uniqueName));
}

}  // namespace Tessera
