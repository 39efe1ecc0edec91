/*
 * Reads numbers out of a target's stats and passes them on, as a line in the log or as the new
 * value of a variable. The attribute and stat actions find the stats from the invoker on every
 * run, take the unique name from the assigned asset and stop early when either is missing. The
 * formula action needs only its formula. No result is kept in an action, so a synced variable is
 * as fresh as the last run that wrote it.
 */
#include "modules/stats/logic/report_actions.h"

#include "platform/base/format.h"
#include "platform/base/log.h"

namespace Tessera {

void ActionDebugAttribute::Describe(Fields& fields) {
    fields("target", target);
    fields("attribute", attribute);
}

void ActionDebugAttribute::Perform(Ref<SceneObject> invoker) {
    // An unassigned attribute is logged as an error, a target without stats only as information;
    // either way nothing is read.
    if (!attribute) return Log::Error("Attribute is null", Path());
    const Ref<Stats> stats = FindStats(target, invoker);
    if (!stats) return Log::Info("Debug Attribute: No Stats found in target", Path());
    const std::string& name = attribute->attribute.uniqueName;
    Log::Info(
        FormatText("Attribute {0}: {1}/{2}", {name, stats->GetAttrValue(name), stats->GetAttrMaxValue(name)}, Path()));
}

void ActionDebugStat::Describe(Fields& fields) {
    fields("target", target);
    fields("stat", stat);
}

void ActionDebugStat::Perform(Ref<SceneObject> invoker) {
    if (!stat) return Log::Error("Stat is null", Path());
    const Ref<Stats> stats = FindStats(target, invoker);
    if (!stats) return Log::Info("Debug Stat: No Stats found in target", Path());
    const std::string& name = stat->stat.uniqueName;
    Log::Info(FormatText("Stat {0}: {1}", {name, stats->GetStat(name)}, Path()));
}

void ActionDebugFormula::Describe(Fields& fields) {
    fields("formula", formula);
    fields("initialValue", initialValue);
    fields("origin", origin);
    fields("target", target);
}

void ActionDebugFormula::Perform(Ref<SceneObject> invoker) {
    if (!formula) return;
    // Neither side is checked: a null one is handed to the formula as it is.
    const Ref<Stats> ours = origin.GetComponent<Stats>(invoker);
    const float result = formula->formula.Calculate(initialValue, ours, target.GetComponent<Stats>(invoker));
    Log::Info(FormatText("Formula {0}: {1}", {formula->Name(), result}, Path()));
}

void ActionSyncAttrVariable::Describe(Fields& fields) {
    fields("target", target);
    fields("attribute", attribute);
    fields("variable", variable);
}

void ActionSyncAttrVariable::Perform(Ref<SceneObject> invoker) {
    const Ref<Stats> stats = ExpectStats(target, invoker, "Action Attr Sync", *this);
    // Without stats or an attribute the variable keeps its former value, rather than being set to
    // 0.
    if (stats && attribute) variable.Set(stats->GetAttrValue(attribute->attribute.uniqueName), invoker);
}

void ActionSyncStatVariable::Describe(Fields& fields) {
    fields("target", target);
    fields("stat", stat);
    fields("variable", variable);
}

void ActionSyncStatVariable::Perform(Ref<SceneObject> invoker) {
    const Ref<Stats> stats = ExpectStats(target, invoker, "Action Stat Sync", *this);
    if (stats && stat) variable.Set(stats->GetStat(stat->stat.uniqueName), invoker);
}

}  // namespace Tessera
