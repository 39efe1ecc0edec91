/*
 * Guards the start of one list and tidies up after it. `Execute` refuses while its list runs or,
 * unless in the background, while the shared flag is up. The list reports back through `OnFinish`,
 * which comes before `Execute` returns if every action was instant.
 */
#include "core/runtime/actions.h"

namespace Tessera::Core {

void Actions::Execute(Ref<SceneObject> target, Parameters parameters) {
    RequireList();
    if (IsExecuting()) return;
    if (!runInBackground) {
        if (*IS_BLOCKING_ACTION_RUNNING) return;
        *IS_BLOCKING_ACTION_RUNNING = isBlocking = true;
    }
    // The flag may be up by now. If a listener throws, or the list throws `NestedTooDeep`, it has
    // to come down here, or later blocking starts would be refused.
    try {
        onExecute.Invoke(target);
        actionsList->Execute(target, {this, &Actions::OnFinish}, parameters);
    } catch (...) {
        StopBlocking();
        throw;
    }
}

// A blocking run keeps the flag up while the listeners run, so another blocking `Actions` that one
// of them starts is refused.
void Actions::OnFinish() {
    Guarded(this, [this] { onFinish.Invoke(); });
    StopBlocking();
    if (destroyAfterFinishing && !isDestroyed && Exists()) Destroy(Owner());
}

void Actions::Stop() {
    if (actionsList) actionsList->Stop();
}

void Actions::Destroyed() {
    isDestroyed = true;
    StopBlocking();
}

void Actions::RequireList() {
    if (!actionsList) actionsList = Owner().AddComponent<IActionsList>();
}

void Actions::StopBlocking() {
    // Only once: by the time a destroyed list finishes, the flag may be another list's.
    if (std::exchange(isBlocking, false)) *IS_BLOCKING_ACTION_RUNNING = false;
}

void Actions::Describe(Fields& fields) {
    fields.Short("actionsList", actionsList);
    fields("runInBackground", runInBackground);
    fields("destroyAfterFinishing", destroyAfterFinishing);
    fields("onExecute", onExecute);
    fields("onFinish", onFinish);
}

void Actions::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Execute", [](Actions& actions) { actions.Execute(); });
    methods("ExecuteWithTarget", &Actions::ExecuteWithTarget);
    methods("Stop", &Actions::Stop);
}

}  // namespace Tessera::Core
