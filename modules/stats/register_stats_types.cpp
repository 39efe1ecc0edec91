/*
 * Enters the types of the stats module in a registry: its assets, database, component, actions,
 * conditions, igniters and widgets. The shared bases `StatsChangeAction`, `StatsComparison` and
 * `StatsIgniter` are not listed, only the classes derived from them.
 */
#include "modules/stats/register_stats_types.h"

#include "modules/stats/database_stats.h"
#include "modules/stats/logic/change_actions.h"
#include "modules/stats/logic/report_actions.h"
#include "modules/stats/logic/stats_conditions.h"
#include "modules/stats/logic/stats_igniters.h"
#include "modules/stats/ui/status_effect_widgets.h"
#include "modules/stats/ui/value_widgets.h"
#include "platform/object/registry.h"

namespace Tessera {

void RegisterStatsTypes(Registry& registry) {
    registry.Add<StatsAsset, AttrsAsset, StatusEffectsAsset>();
    // The database goes through `IDatabase::Register` instead of a plain `Add`.
    IDatabase::Register<DatabaseStats>(registry);
    registry.Add<Stats, StatAsset, AttrAsset, StatusEffectAsset, FormulaAsset>();
    registry.Add<ActionChangeAttribute, ActionChangeStat, ActionStatModifier, ActionStatusEffect>();
    registry.Add<ActionDebugAttribute, ActionDebugStat, ActionDebugFormula>();
    registry.Add<ActionSyncAttrVariable, ActionSyncStatVariable>();
    registry.Add<ConditionAttr, ConditionStat, ConditionFormula, ConditionStatusEffect>();
    registry.Add<IgniterAttrChange, IgniterStatChange>();
    registry.Add<StatUI, AttributeUI, StatusEffectUI, StatusEffectsUI>();
}

}  // namespace Tessera
