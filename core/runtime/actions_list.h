#pragma once

#include "core/runtime/action.h"

namespace Tessera::Core {

/// What to call when a list has finished: `{this, &Actions::OnFinish}`. A list outlives its scene, so unlike a
/// listener this keeps its owner's memory, and calls it even when it has been destroyed meanwhile.
class Completion {
public:
    Completion() = default;
    template <std::derived_from<Object> Owner>
    Completion(Owner* owner, void (Owner::*method)())
        : owner(owner->shared_from_this()), method(static_cast<void (Object::*)()>(method)) {}

    void operator()() const {
        if (owner) (*owner.*method)();
    }

private:
    std::shared_ptr<Object> owner;
    void (Object::*method)() = nullptr;
};

/// Actions in order, and the runner that performs them one after the other on the routine host.
///
/// It does not refuse a start while it runs: a second runner then works through the same actions, and the list counts
/// as running until both have finished. `Cancel` and `Stop` end the runners that are going when they are called, and
/// none that starts after them.
class IActionsList : public Component {
public:
    /// Absent and destroyed ones are skipped.
    std::vector<Ref<IAction>> actions;

    /// The first step runs inside this call, so a list of instant actions has finished when it returns. Throws
    /// `NestedTooDeep`, without having started, when lists start each other without end. A start that the routine
    /// host refuses, as too many, finishes the list before its first action, and calls `callback`, inside this call.
    RoutineHandle Execute(Ref<SceneObject> target, Completion callback = {}, Parameters parameters = {});

    /// Makes each runner that is going finish before its next action.
    void Cancel();
    /// The same, and asks the current action to end early.
    void Stop();

    bool IsExecuting() const { return runners > 0; }
    /// The place of the action being performed; -1 while the list is idle.
    int ExecutingIndex() const { return executingIndex; }

    void Describe(Fields& fields) override { fields.Short("actions", actions); }
    /// The action that a runner performs at that place.
    const Object& Asking(int place) const override;
    static void DescribeMethods(Methods& methods);

private:
    Routine ExecuteCoroutine(Ref<SceneObject> target, Completion callback, std::vector<Value> values,
                             Routine::Place place = {});
    int IndexAfterJump(int index, int jump) const;
    int Count() const { return int(actions.size()); }

    int executingIndex = -1;
    int runners = 0;
    /// Counts the cancels and stops; a runner finishes once this is no longer what it was when the runner started.
    unsigned cancelExecution = 0;
};

}  // namespace Tessera::Core
