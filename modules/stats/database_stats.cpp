/*
 * Checks the project's lists of stats, attributes and status effects, and gives access to them.
 * Each list refuses repeated names and ids in its own AfterLoad. DatabaseStats hands the lists out
 * as spans, which are empty when the asset is not set, so callers can loop without a test. Its
 * AfterReading then compares the names used in stat formulas with those that the lists define.
 */
#include "modules/stats/database_stats.h"

#include <fmt/format.h>

#include <set>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Tessera {
namespace {

/// Code and formulas find a definition by its unique name, and saved games by its unique id, so a second one with
/// either would only ever read the first.
template <class T>
void RefuseRepeats(const std::vector<Ref<T>>& assets, const StatsDefinition& (*definition)(const T&)) {
    std::set<std::string_view> names, ids;
    // Problems are gathered rather than thrown one by one, so a single error names them all. Three
    // assets called "hp" give two messages, as the first is accepted.
    std::vector<std::string> problems;
    for (const Ref<T>& asset : assets) {
        if (!asset) continue;
        const std::string_view name = definition(*asset).uniqueName, id = asset->uniqueID;
        // The insertion fails when the name is already in the set. Empty names are compared too,
        // so two unnamed assets count as a repeat.
        if (!names.insert(name).second)
            problems.push_back(fmt::format("the unique name {} is repeated", QuoteName(name)));
        if (!ids.insert(id).second) problems.push_back(fmt::format("the unique id {} is repeated", QuoteName(id)));
    }
    if (!problems.empty()) throw ContentError(fmt::format("{}", fmt::join(problems, "; ")));
}

}  // namespace

void StatsAsset::AfterLoad() {
    RefuseRepeats<StatAsset>(stats, [](const StatAsset& asset) -> const StatsDefinition& { return asset.stat; });
}

void AttrsAsset::AfterLoad() {
    RefuseRepeats<AttrAsset>(attributes,
                             [](const AttrAsset& asset) -> const StatsDefinition& { return asset.attribute; });
}

void StatusEffectsAsset::AfterLoad() {
    RefuseRepeats<StatusEffectAsset>(
        statusEffects, [](const StatusEffectAsset& asset) -> const StatsDefinition& { return asset.statusEffect; });
}

std::span<const Ref<StatAsset>> DatabaseStats::GetStatAssets() const {
    if (!statsAsset) return {};
    return statsAsset->stats;
}

std::span<const Ref<AttrAsset>> DatabaseStats::GetAttrAssets() const {
    if (!attrsAsset) return {};
    return attrsAsset->attributes;
}

std::span<const Ref<StatusEffectAsset>> DatabaseStats::GetStatusEffectAssets() const {
    if (!statusEffectsAsset) return {};
    return statusEffectsAsset->statusEffects;
}

Ref<StatusEffectAsset> DatabaseStats::GetStatusEffect(std::string_view uniqueID) const {
    for (const Ref<StatusEffectAsset> asset : GetStatusEffectAssets()) {
        // Slots in the list may be empty, so the reference is tested before its id is read.
        if (asset && asset->uniqueID == uniqueID) return asset;
    }
    return {};
}

void DatabaseStats::AfterReading() const {
    // All names are collected before a formula is looked at, because a formula may read a stat
    // that stands later in the list. The views point into the assets' own strings.
    std::vector<std::string_view> stats, attributes;
    for (const Ref<StatAsset>& stat : GetStatAssets()) {
        if (stat) stats.push_back(stat->stat.uniqueName);
    }
    for (const Ref<AttrAsset>& attribute : GetAttrAssets()) {
        if (attribute) attributes.push_back(attribute->attribute.uniqueName);
    }
    for (const Ref<StatAsset>& stat : GetStatAssets()) {
        if (stat && stat->stat.formula)
            Formula::TellOfUndefinedNames(stat->stat.formula->formula.formula, stats, attributes);
    }
}

void DatabaseStats::Describe(Fields& fields) {
    fields("statsAsset", statsAsset);
    fields("attrsAsset", attrsAsset);
    fields("statusEffectsAsset", statusEffectsAsset);
}

}  // namespace Tessera
