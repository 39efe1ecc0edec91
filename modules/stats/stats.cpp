// The component's life and its tables. Its other sides are in the stats_*.cpp beside this file.
#include "modules/stats/stats.h"

#include "core/saveload/save_load_manager.h"
#include "modules/stats/database_stats.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Tessera {
namespace {

// Looks up in two steps, from name to id and from id to record, and a miss in either throws the
// same `NotFound`. An attribute without a stat has a name but no record, so it ends up here as
// well.
template <class Record>
Record& FindByName(const OrderedMap<std::string, std::string>& ids, OrderedMap<std::string, Record>& records,
                   std::string_view kind, std::string_view name) {
    const std::string* id = ids.Find(name);
    if (Record* record = id ? records.Find(*id) : nullptr) return *record;
    throw NotFound(fmt::format("There is no {} {}", kind, QuoteName(name)));
}

}  // namespace

void Stats::RequireInit(bool forceInit) {
    // Set first, since an attribute starts from the value of a stat.
    if (std::exchange(initialized, true) && !forceInit) return;
    // The new records start without modifiers. The listeners that bound attributes go with the old
    // stat records, so a forced rebuild does not double them.
    runtimeStatsData.Clear();
    runtimeAttrsData.Clear();
    DropStatusEffects();

    const std::shared_ptr<DatabaseStats> database = DatabaseStats::Load();
    // Stats come first, overrides included, because each attribute takes its starting value from
    // one.
    BuildStats(database->GetStatAssets());
    BuildAttributes(database->GetAttrAssets());
}

void Stats::BuildStats(std::span<const Ref<StatAsset>> assets) {
    const bool needsNames = STATS_TLB.IsEmpty();
    for (int i = 0; i < std::ssize(assets); ++i) {
        const Ref<StatAsset> asset = assets[i];
        if (!asset) continue;
        // The names outlive a forced rebuild, so they are entered only while the table is empty.
        if (needsNames) STATS_TLB.Add(asset->stat.uniqueName, asset->uniqueID);
        // `i` counts null assets too, so the index stays the place in the database.
        runtimeStatsData.Add(asset->uniqueID, {i, asset->stat.baseValue, asset->stat.formula, asset});
    }
    for (const OverrideStatData& change : statsOverrides) {
        // An override whose id matches no stat is skipped. Value and formula are replaced
        // independently, and of two overrides for the same field the later one wins.
        RuntimeStatData* record = runtimeStatsData.Find(change.statUniqueID);
        if (record && change.overrideValue) record->baseValue = change.baseValue;
        if (record && change.overrideFormula) record->formula = change.formula;
    }
}

void Stats::BuildAttributes(std::span<const Ref<AttrAsset>> assets) {
    if (ATTRS_TLB.IsEmpty()) {
        for (const Ref<AttrAsset> asset : assets) {
            if (asset) ATTRS_TLB.Add(asset->attribute.uniqueName, asset->uniqueID);
        }
    }
    for (int i = 0; i < std::ssize(assets); ++i) {
        const Ref<AttrAsset> asset = assets[i];
        if (!asset) continue;
        const Attribute& attribute = asset->attribute;
        if (!attribute.stat) {
            Log::Error(fmt::format("Attribute {} has no Stat assigned", attribute.uniqueName), Path());
            continue;
        }
        const std::string& maximum = attribute.stat->stat.uniqueName;
        // A share of 0.5 and a maximum of 200 start the attribute at 100.
        runtimeAttrsData.Add(asset->uniqueID, {i, attribute.percent * GetStat(maximum), attribute.stat, asset});
        // The listener finds the record by id on each call, so it holds no reference into a table
        // that is still growing.
        StatNamed(maximum).onChange.Add(this, [this, asset] { ClampAttribute(runtimeAttrsData.At(asset->uniqueID)); });
    }
}

// Builds the tables on first use, so it works before `Created` has run. The reference points into
// the table and does not survive a forced rebuild.
Stats::RuntimeStatData& Stats::StatNamed(std::string_view stat) {
    RequireInit();
    return FindByName(STATS_TLB, runtimeStatsData, "stat", stat);
}

Stats::RuntimeAttrData& Stats::AttrNamed(std::string_view attribute) {
    RequireInit();
    return FindByName(ATTRS_TLB, runtimeAttrsData, "attribute", attribute);
}

void Stats::Created() {
    GlobalID::Created();
    RequireInit();
}

void Stats::FirstFrame() {
    // Tells `Destroyed` that this object has reached its first frame and may hand its values to
    // the saved games.
    joinedSavedGames = true;
    if (const auto saves = SaveLoadManager::Instance()) saves->Initialize(*this);
}

void Stats::Destroyed() {
    if (exitingApplication) return;
    // One that never joined was never restored either, and would put its defaults in place of the saved values.
    if (joinedSavedGames && !SaveLoadManager::IsExiting()) SaveLoadManager::Instance()->OnDestroyIGameSave(*this);
    // Comes after the saving step, because a saved game includes the status effects.
    DropStatusEffects();
}

void Stats::Describe(Fields& fields) {
    GlobalID::Describe(fields);
    // Only the overrides are described here; the runtime tables are built from them and the
    // database.
    fields("statsOverrides", statsOverrides);
}

void Stats::OverrideStatData::Describe(Fields& fields) {
    fields("statUniqueID", statUniqueID);
    fields("overrideValue", overrideValue);
    fields("baseValue", baseValue);
    fields("overrideFormula", overrideFormula);
    fields("formula", formula);
}

}  // namespace Tessera
