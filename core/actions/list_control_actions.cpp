/*
 * Lets a list run, cancel or restart lists, run conditions and execute triggers. The `Resolve`
 * methods take a fixed reference, or look for the component on the object that a variable holds,
 * and give null when there is none; the callers then pass over the work. The number that a routine
 * yields last tells its list where to go on: 0 carries on as usual, the lowest int goes back to
 * the start, and the length of the list finishes it.
 */
#include "core/actions/list_control_actions.h"

namespace Tessera::Core {

void ActionActions::Describe(Fields& fields) {
    fields("source", source);
    fields("actions", actions);
    fields("variable", variable);
    fields("waitToFinish", waitToFinish);
}

Ref<Actions> ActionActions::Resolve(Ref<SceneObject> target) const {
    if (source == Source::Actions) return actions;
    const Ref<SceneObject> object = variable.Get(target).IfRef<SceneObject>();
    return object ? object->GetComponent<Actions>() : nullptr;
}

Routine ActionActions::Execute(Ref<SceneObject> target, ActionSpan, int) {
    const Ref<Actions> other = Resolve(target);
    if (other && other->actionsList) {
        // A stop left over from an earlier run would otherwise end the wait at once.
        forceStop = false;
        const RoutineHandle run = other->actionsList->Execute(target);
        // The wait ends when the other list is done, when this action is stopped, or when the
        // other `Actions` is gone, which is why `other` is tested again each frame.
        if (waitToFinish) {
            while (other && !forceStop && run.IsRunning()) co_yield NextFrame{};
            // A stop is passed on to the list that is being waited for. One that was started
            // without waiting is left to run on.
            if (other && forceStop) other->Stop();
        }
    }
    co_yield 0;
}

void ActionCancelActions::Describe(Fields& fields) {
    fields("source", source);
    fields("actions", actions);
    fields("variable", variable);
    fields("stopImmidiately", stopImmidiately);
}

Ref<Actions> ActionCancelActions::Resolve(Ref<SceneObject> target) const {
    if (source == Source::Actions) return actions;
    const Ref<SceneObject> object = variable.Get(target).IfRef<SceneObject>();
    return object ? object->GetComponentInChildren<Actions>() : nullptr;
}

void ActionCancelActions::Perform(Ref<SceneObject> target) {
    const Ref<Actions> other = Resolve(target);
    if (other && other->actionsList) stopImmidiately ? other->Stop() : other->actionsList->Cancel();
}

Routine ActionRestartActions::Execute(Ref<SceneObject>, ActionSpan, int) {
    // A jump back that is longer than any list, so the action need not know its own index.
    return Routine::Yielding(std::numeric_limits<int>::min());
}

void ActionConditions::Describe(Fields& fields) {
    fields("source", source);
    fields("conditions", conditions);
    fields("variable", variable);
    fields("waitToFinish", waitToFinish);
}

Ref<Conditions> ActionConditions::Resolve(Ref<SceneObject> target) const {
    // A `source` that is neither value gives null here, whereas `ActionActions::Resolve` would go
    // to the variable.
    if (source != Source::Variable) return source == Source::Conditions ? conditions : nullptr;
    const Ref<SceneObject> object = variable.Get(target).IfRef<SceneObject>();
    return object ? object->GetComponent<Conditions>() : nullptr;
}

bool ActionConditions::InstantExecute(Ref<SceneObject> target, ActionSpan, int) {
    // False leaves the work to `Execute`, which is able to wait.
    if (waitToFinish) return false;
    if (const Ref<Conditions> other = Resolve(target)) other->Interact(target);
    return true;
}

Routine ActionConditions::Execute(Ref<SceneObject> target, ActionSpan actions, int) {
    RoutineResult result;
    // Yielding the inner routine holds this one until that ends, and gives back how it ended. In a
    // list of 5 actions a failure then yields 5, which leads past the last action from any index.
    if (const Ref<Conditions> other = Resolve(target)) result = co_yield other->InteractCoroutine(target);
    // A condition's error has been logged, and finishes this list just as it does when we do not wait.
    co_yield result.end == RoutineResult::End::Failed ? int(actions.size()) : 0;
}

void ActionTrigger::Perform(Ref<SceneObject> target) {
    if (trigger) trigger->Execute(target);
}

}  // namespace Tessera::Core
