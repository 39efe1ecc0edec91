#include "core/runtime/actions_list.h"

#include "core/services/coroutines_manager.h"
#include "platform/base/scope_exit.h"
#include "platform/object/methods.h"

namespace Tessera::Core {

RoutineHandle IActionsList::Execute(Ref<SceneObject> target, Completion callback, Parameters parameters) {
    RoutineHandle run =
        CoroutinesManager::RunAuthored(ExecuteCoroutine(target, callback, {parameters.begin(), parameters.end()}));
    // Refused, it has finished before its first action, as a cancelled list does.
    if (run.WasRefused()) callback();
    return run;
}

Routine IActionsList::ExecuteCoroutine(Ref<SceneObject> target, Completion callback, std::vector<Value> values,
                                       Routine::Place place) {
    const unsigned cancelledBefore = cancelExecution;
    ++runners;
    const Parameters parameters = values;
    try {
        const ScopeExit finish([this] {
            if (--runners == 0) executingIndex = -1;
        });
        // The place of the action that this run performs is its routine's mark, `place`, which tells who asks; it is
        // kept per run, since a list may run twice at once.
        for (place.index = 0; place.index < Count() && cancelExecution == cancelledBefore;) {
            const int i = place.index;
            IAction* const action = actions[i].Get();
            if (action) executingIndex = i;
            if (!action || action->InstantExecute(target, actions, i, parameters)) {
                place.index = i + 1;
                continue;
            }
            // Made before the yield, so that the frame does not keep the call's arguments while the action runs.
            Routine work = action->Execute(target, actions, i, parameters);
            const RoutineResult result = co_yield std::move(work);
            if (result.end == RoutineResult::End::Failed) break;
            place.index = IndexAfterJump(i, result.number.value_or(0));
        }
    } catch (...) {
        LogCaughtError(Scheduler::Current().WhoAsks());
    }
    callback();
}

const Object& IActionsList::Asking(int place) const {
    if (const IAction* action = place >= 0 && place < Count() ? actions[place].Get() : nullptr) return *action;
    return *this;
}

int IActionsList::IndexAfterJump(int index, int jump) const {
    // The sum wraps, so the very largest jumps restart the list as the very smallest do.
    const int landing = int(unsigned(index) + unsigned(jump));
    return landing < 0 ? 0 : std::min(landing, Count()) + 1;
}

void IActionsList::Cancel() {
    if (IsExecuting()) ++cancelExecution;
}

void IActionsList::Stop() {
    if (!IsExecuting()) return;
    ++cancelExecution;
    const int current = std::exchange(executingIndex, 0);
    if (current >= 0 && current < Count() && actions[current]) actions[current]->Stop();
}

void IActionsList::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Cancel", &IActionsList::Cancel);
    methods("Stop", &IActionsList::Stop);
}

}  // namespace Tessera::Core
