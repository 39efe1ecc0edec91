/*
 * Picks one branch out of several and starts its actions. Both `Interact` and `InteractCoroutine`
 * choose through `FirstThatHolds`, which asks the clauses in order. They differ in how they start
 * the choice: through its `Actions`, or directly on its list.
 */
#include "core/runtime/conditions.h"

namespace Tessera::Core {

// The event comes before the answer, so clauses that fail raise it too. A clause without a
// conditions list holds, which keeps the clauses after it from being asked.
bool Clause::CheckConditions(Ref<SceneObject> target, Parameters parameters) {
    onCheckConditions.Invoke();
    return !conditionsList || conditionsList->Check(target, parameters);
}

// `onExecuteActions` tells of an attempt: `actions` may still refuse the start.
void Clause::ExecuteActions(Ref<SceneObject> target, Parameters parameters) {
    if (!actions) return;
    onExecuteActions.Invoke();
    actions->Execute(target, parameters);
}

void Clause::Describe(Fields& fields) {
    fields("description", description);
    fields("conditionsList", conditionsList);
    fields("actions", actions);
    fields("isExpanded", isExpanded);
    fields("onCheckConditions", onCheckConditions);
    fields("onExecuteActions", onExecuteActions);
}

// With three clauses of which the second holds, the third is not asked and its `onCheckConditions`
// stays silent.
Ref<Clause> Conditions::FirstThatHolds(Ref<SceneObject> target, Parameters parameters) {
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        const Ref<Clause> clause = clauses[i];
        if (clause && clause->CheckConditions(target, parameters)) return clause;
    }
    return {};
}

void Conditions::Interact(Ref<SceneObject> target, Parameters parameters) {
    onInteract.Invoke();
    if (const Ref<Clause> clause = FirstThatHolds(target, parameters)) {
        clause->ExecuteActions(target, parameters);
    } else if (defaultActions) {
        defaultActions->Execute(target);
    }
}

Routine Conditions::InteractCoroutine(Ref<SceneObject> target) {
    const Ref<Clause> clause = FirstThatHolds(target, {});
    // The defaults stand in only when no clause holds. A clause that holds but has no actions
    // leaves `chosen` null, and the routine ends without doing anything.
    const Ref<Actions> chosen = clause ? clause->actions : defaultActions;
    if (!chosen || !chosen->actionsList) co_return;
    const RoutineHandle run = chosen->actionsList->Execute(target);
    co_yield run;
}

void Conditions::Describe(Fields& fields) {
    fields.Short("clauses", clauses);
    fields("defaultActions", defaultActions);
    fields("onInteract", onInteract);
}

void Conditions::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Interact", [](Conditions& conditions) { conditions.Interact(); });
    methods("Interact", [](Conditions& conditions, Ref<SceneObject> target) { conditions.Interact(target); });
}

}  // namespace Tessera::Core
