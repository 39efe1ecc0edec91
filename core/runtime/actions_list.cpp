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

Routine IActionsList::ExecuteCoroutine(Ref<SceneObject> target, Completion callback, std::vector<Value> values) {
    const unsigned cancelledBefore = cancelExecution;
    ++runners;
    const Parameters parameters = values;
    IAction* action = nullptr;
    try {
        const ScopeExit finish([this] {
            if (--runners == 0) executingIndex = -1;
        });
        // The place of the action that this run performs is its routine's mark, which tells who asks; it is kept per
        // run, since a list may run twice at once.
        int& i = co_await Routine::Place{};
        for (i = 0; i < Count() && cancelExecution == cancelledBefore;) {
            action = actions[i].Get();
            if (action) executingIndex = i;
            if (!action || action->InstantExecute(target, actions, i, parameters)) {
                ++i;
                continue;
            }
            const RoutineResult result = co_yield action->Execute(target, actions, i, parameters);
            if (result.end == RoutineResult::End::Failed) break;
            i = IndexAfterJump(i, result.number.value_or(0));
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
