/*
 * Adds, removes, clears, picks and visits the elements of list variables, each list being looked
 * up for the invoker when the action runs. Listeners and loop bodies can change a list in the
 * middle of the work, so clearing empty elements and looping both allow for a list that grows or
 * shrinks. The loop action finds its body once, then runs it for one object after another through
 * `RunBody`, a nested routine. The two share `forceStop`, which ends both, and
 * `executionComplete`, which the body's list sets through a callback.
 */
#include "core/actions/list_variable_actions.h"

#include "core/variables/variables_manager.h"

namespace Tessera::Variables {

void ActionListVariableAdd::Describe(Fields& fields) {
    fields("listVariables", listVariables);
    fields("item", item);
}

void ActionListVariableAdd::Perform(Ref<SceneObject> invoker) {
    const Ref<ListVariables> list = listVariables.GetListVariables(invoker);
    // The item is looked up only when there is a list to take it. An item that is not found adds
    // nothing, rather than an empty element.
    const Ref<SceneObject> object = list ? item.GetSceneObject(invoker) : nullptr;
    if (object) list->Push(object, listVariables.select, listVariables.index);
}

void ActionListVariableRemove::Perform(Ref<SceneObject> invoker) {
    const Ref<ListVariables> list = listVariables.GetListVariables(invoker);
    // An empty list has nothing to select, so it is left alone whatever `select` says.
    if (list && list->Count() > 0) list->Remove(listVariables.select, listVariables.index);
}

void ActionListVariableClear::Describe(Fields& fields) {
    fields("clear", clear);
    fields("listVariables", listVariables);
}

void ActionListVariableClear::Perform(Ref<SceneObject> invoker) {
    const Ref<ListVariables> list = listVariables.GetListVariables(invoker);
    if (clear == ClearType::ClearAll) VariablesManager::ListClear(list);
    if (clear != ClearType::ClearEmpty || !list) return;
    // Going backwards keeps the indices that are still to come valid after a removal. If elements
    // 1 and 3 of four are empty, 3 goes first, and 1 is still at index 1.
    for (int i = list->Count() - 1; i >= 0; --i) {
        // A listener to an earlier removal may have shortened the list.
        const VariablePtr element = list->Get(i);
        if (element && element->Get().IsAbsent()) list->Remove(i);
    }
}

void ActionListVariableIterator::Describe(Fields& fields) {
    fields("operation", operation);
    fields("listVariables", listVariables);
    fields("variable", variable);
    fields("pointer", pointer);
}

void ActionListVariableIterator::Perform(Ref<SceneObject> invoker) {
    const Ref<ListVariables> list = listVariables.GetListVariables(invoker);
    if (!list) return;
    switch (operation) {
        case Operation::VariableToIterator: return list->SetInterator(pointer.GetInt(invoker));
        case Operation::IteratorToVariable: return variable.Set(list->iterator, invoker);
        case Operation::IteratorToNext: return list->NextIterator();
        case Operation::IteratorToPrevious: return list->PrevIterator();
    }
}

void ActionListVariableSelect::Describe(Fields& fields) {
    fields("fromListVariables", fromListVariables);
    fields("select", select);
    fields("to", to);
    fields("assignToVariable", assignToVariable);
}

void ActionListVariableSelect::Perform(Ref<SceneObject> invoker) {
    const Ref<ListVariables> list = fromListVariables.GetListVariables(invoker);
    // An empty list ends the action before `to` is looked up.
    const Ref<Transform> origin = list && list->Count() > 0 ? to.GetTransform(invoker) : nullptr;
    if (!origin) return;

    Ref<SceneObject> chosen;
    // Starts from the value that any finite distance beats, so the first object found is taken
    // whichever way the choice goes.
    float best = select == Select::Nearest ? INFINITE : -INFINITE;
    for (const VariablePtr& element : list->Elements()) {
        // Elements that hold something other than an object are passed over. The origin itself is
        // not, if it is in the list: its distance is 0.
        const Ref<SceneObject> object = element->Get().IfRef<SceneObject>();
        if (!object) continue;
        const float distance = glm::distance(origin->Position(), object->GetTransform().Position());
        // The comparisons are strict, so the earlier of two equally distant objects is kept. With
        // distances of 5, 2, 2 and 9, `Nearest` takes the first 2 and `Farthest` the 9.
        if ((select == Select::Nearest && distance < best) || (select == Select::Farthest && distance > best)) {
            chosen = object;
            best = distance;
        }
    }
    // When no element holds an object, the variable keeps what it had.
    if (chosen) assignToVariable.Set(chosen);
}

void ActionListVariableLoop::Describe(Fields& fields) {
    fields("listVariables", listVariables);
    fields("source", source);
    fields("actions", actions);
    fields("conditions", conditions);
    fields("variable", variable);
}

Routine ActionListVariableLoop::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    forceStop = false;
    const Ref<ListVariables> list = listVariables.GetListVariables(invoker);
    if (!list) co_return;

    // Found once, before the loop, so a body that writes to `variable` does not change which logic
    // the later elements get.
    const Ref<Component> body = ResolveBody(invoker);
    // With 3 elements at the start, indices 0 to 2 may all be dealt with in one frame, and each
    // index from 3 on gives up a frame after its turn.
    const int countAtStart = list->Count();
    // The list and its count are tested again on each pass, since a body may have changed either,
    // or time may have passed while it ran.
    for (int i = 0; list && i < list->Count() && !forceStop; ++i) {
        if (const Ref<SceneObject> element = list->Get(i)->Get().IfRef<SceneObject>()) co_yield RunBody(body, element);
        // A body that keeps adding to the list must not hold the frame for ever.
        if (i >= countAtStart) co_yield NextFrame{};
    }
    co_yield 0;
}

Ref<Component> ActionListVariableLoop::ResolveBody(Ref<SceneObject> invoker) const {
    if (source == Source::Actions) return actions;
    if (source == Source::Conditions) return conditions;
    const Ref<SceneObject> holder = variable.Get(invoker).IfRef<SceneObject>();
    if (holder && source == Source::VariableWithActions) return holder->GetComponent<Actions>();
    if (holder && source == Source::VariableWithConditions) return holder->GetComponent<Conditions>();
    return {};
}

Routine ActionListVariableLoop::RunBody(Ref<Component> body, Ref<SceneObject> element) {
    // A body is of one kind or the other, so only one half of this routine does any work.
    // Conditions are set off and not waited for.
    if (const Ref<Conditions> choice = body.As<Conditions>()) choice->Interact(element);

    const Ref<Actions> run = body.As<Actions>();
    const Ref<IActionsList> steps = run ? run->actionsList : nullptr;
    if (!steps) co_return;
    // This must be cleared before the list starts. If the list finishes within `Execute`, the
    // callback comes at once, and clearing the flag afterwards would lose it and leave the wait
    // below without its end.
    executionComplete = false;
    steps->Execute(element, {this, &ActionListVariableLoop::OnCompleteActions});
    while (run && !forceStop && !executionComplete) co_yield NextFrame{};
    // A stop of the loop also stops the list that it is waiting for. `steps` is tested again
    // because it may have gone during the wait.
    if (steps && forceStop) steps->Stop();
}

}  // namespace Tessera::Variables
