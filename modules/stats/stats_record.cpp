/*
 * Turns the state of a `Stats` component into a record for a saved game and puts it back. Stats
 * are saved by base value, attributes by current value, and status effects by the age of their
 * entries. Loading writes the values first and then rebuilds the effects, whose start actions run
 * again. Listeners hear of the values through `onRestore`, not through a notice for each.
 */
#include "modules/stats/stats_record.h"

#include "modules/stats/database_stats.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/game_time.h"

namespace Tessera {
namespace {

void WarnOfUnknown(const Stats& stats, std::string_view kind, std::string_view id) {
    Log::Warning(fmt::format("The saved {} {} is no longer defined, and is left out", kind, QuoteName(id)),
                 stats.Path());
}

}  // namespace

SaveDataType Stats::GetSaveDataType() const { return SaveDataType::Of<SerialData>(); }

SaveData Stats::GetSaveData() {
    SerialData saved;
    for (const auto& [id, record] : runtimeStatsData) saved.stats.push_back({id, record.baseValue});
    for (const auto& [id, record] : runtimeAttrsData) saved.attrs.push_back({id, record.value});
    for (const auto& [id, stack] : runtimeStefsData) {
        std::vector<float> ages;
        // An age holds good under another clock. An entry started at 100 and saved at 130 has age
        // 30; loaded at 5 it gets the start time -25, so a duration of 60 still has 30 seconds to
        // go.
        for (const StatusEntry& entry : stack->listStatus) ages.push_back(Time::Now() - entry->time);
        saved.stefs.push_back({id, std::move(ages)});
    }
    return saved;
}

void Stats::ResetData() {
    RequireInit(true);
    onRestore.Invoke();
}

void Stats::OnLoad(const SaveData& data) {
    if (!data) return;
    const SerialData& saved = data.As<SerialData>();
    RequireInit();
    RestoreValues(saved);
    // Once before the effects too: their start actions raise notices, which are judged against the restored values.
    onRestore.Invoke();
    for (const SerialStef& effect : saved.stefs) RestoreStatusEffect(effect);
    onRestore.Invoke();
}

void Stats::RestoreValues(const SerialData& saved) {
    for (const auto& [id, baseValue] : saved.stats) {
        if (RuntimeStatData* record = runtimeStatsData.Find(id)) {
            record->baseValue = baseValue;
        } else {
            WarnOfUnknown(*this, "stat", id);
        }
    }
    // Unclamped: the modifiers that raised a maximum come back only with the effects.
    for (const auto& [id, value] : saved.attrs) {
        if (RuntimeAttrData* record = runtimeAttrsData.Find(id)) {
            record->value = value;
        } else {
            WarnOfUnknown(*this, "attribute", id);
        }
    }
}

void Stats::RestoreStatusEffect(const SerialStef& saved) {
    const Ref<StatusEffectAsset> asset = DatabaseStats::Load()->GetStatusEffect(saved.stefUniqueID);
    if (!asset) return WarnOfUnknown(*this, "status effect", saved.stefUniqueID);

    std::vector<StatusEntry> entries;
    for (const float age : saved.durationStack) {
        entries.push_back(std::make_shared<StatusEffect::Runtime>(asset->statusEffect, Time::Now() - age));
    }
    const StatusStack stack = RequireStack(asset);
    // The entries held until now go without their end actions.
    ReleaseEntries(stack->listStatus);
    stack->listStatus = entries;
    // All are listed before the first one starts, so start actions see the full stack. The loop
    // uses the local list because they may change the stack's own.
    for (const StatusEntry& entry : entries) entry->OnStart(Owner());
}

}  // namespace Tessera
