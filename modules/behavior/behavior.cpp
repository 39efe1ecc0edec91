/*
 * Ticks a behavior graph for one agent and keeps the per-node memory the graph needs: results,
 * running task copies, pass counts and shuffled orders. FrameStep calls Execute when a tick is
 * due, and a completed pass either ends there or starts again, as onComplete says. A reset is only
 * requested through resetStates and carried out at the start of the next Execute, so states do not
 * vanish in the middle of a tick. Switching the object off dismisses its task copies and prepares
 * a fresh start.
 */
#include "modules/behavior/behavior.h"

#include <numeric>

#include "core/services/coroutines_manager.h"
#include "platform/base/random.h"
#include "platform/scene/game_time.h"

namespace Tessera::Behavior {
namespace {

void DrawOrder(std::vector<int>& order, int length) {
    order.resize(std::max(length, 0));
    std::iota(order.begin(), order.end(), 0);
    // Shuffles from the back: for length 3, slot 2 swaps with one of 0 to 2, then slot 1 with one
    // of 0 to 1. It relies on Range leaving out its upper bound, or the index could pass the end.
    for (int count = length; count > 1; --count) std::swap(order[count - 1], order[Random::Range(0, count)]);
}

void Dismiss(Ref<Actions> copy) {
    if (!copy) return;
    copy->Stop();
    Destroy(copy->Owner());
}

Routine DismissAtEndOfFrame(Ref<Actions> copy, Ref<Behavior> agent) {
    co_yield EndOfFrame{};
    // An agent that was being destroyed will not be back, and its lists outlive it as any other list would.
    if (agent) Dismiss(copy);
}

}  // namespace

void Behavior::StartExecuting() {
    isStopped = false;
    // A call during execution keeps the node states. Without a graph the agent does not count as
    // executing.
    if (behaviorGraph && !isExecuting) resetStates = true;
    isExecuting = bool(behaviorGraph);
}

void Behavior::Execute() {
    if (!behaviorGraph) return;
    if (std::exchange(resetStates, false)) ClearStates();
    // Taken before the graph runs, so the interval is measured from the start of one tick to the
    // start of the next.
    updateTime = Time::RealNow();

    const Node::Return result = behaviorGraph->Execute(Owner(), *this);
    if (!Node::IsComplete(result)) return;
    // Must come before StartExecuting, which requests a reset only when the agent is not
    // executing. Without it, a repeated pass would begin with the old node states.
    Complete();
    if (RepeatsAfter(result)) StartExecuting();
}

bool Behavior::RepeatsAfter(Node::Return result) const {
    const bool succeeded = result == Node::Return::Success;
    return onComplete == OnComplete::RepeatForever ||
           onComplete == (succeeded ? OnComplete::RepeatWhileSuccess : OnComplete::RepeatWhileFail);
}

void Behavior::ClearStates() {
    // The entries stay, because a graph with nothing to do completes, and so comes here, at every tick.
    for (auto& [id, entry] : states) {
        entry.state = Node::Return::None;
        // Drops the reference without stopping the copy. Ending a task is left to StopActions and
        // Disabled.
        entry.actions = {};
        // An empty order makes the next GetRandomIndexes draw a new one.
        entry.randomIndexes.clear();
        entry.passCount = 0;
    }
}

// The entry is emptied before the copy is stopped, so a repeated call finds nothing to dismiss.
void Behavior::StopActions(int id) { Dismiss(std::exchange(RequireState(id).actions, {})); }

std::span<const int> Behavior::GetRandomIndexes(int id, int length) {
    std::vector<int>& order = RequireState(id).randomIndexes;
    // A changed length forces a new draw. The returned span views the stored list, so it must not
    // be kept across a redraw or a reset.
    if (std::ssize(order) != length) DrawOrder(order, length);
    return order;
}

void Behavior::RegenerateRandomIndexes(int id, int length) { DrawOrder(RequireState(id).randomIndexes, length); }

std::vector<int> Behavior::GetRandomIndexArray(int length) {
    std::vector<int> order;
    DrawOrder(order, length);
    return order;
}

void Behavior::FirstFrame() {
    LocalVariables::FirstFrame();
    StartExecuting();
}

void Behavior::FrameStep() {
    if (isExecuting && IsTickDue()) Execute();
}

bool Behavior::IsTickDue() const {
    if (update == UpdateTime::EveryFrame) return true;
    // A frequency of 4 waits 0.25 seconds, and 0 gives an infinite wait, so no tick comes due. The
    // early starting value of updateTime lets the first tick through without a full wait.
    return Time::RealNow() > updateTime + DivideOr(1, float(frequency), INFINITE);
}

void Behavior::Disabled() {
    // If the object is still active, just the component was disabled, and tasks and states are
    // kept.
    if (Owner().IsActiveInScene()) return;
    wasSwitchedOff = true;
    // It may be one of our own tasks that switched us off, and that gets to do the rest of its instant actions.
    for (auto& [id, entry] : states) {
        const Ref<Actions> copy = std::exchange(entry.actions, {});
        // The wait runs on the shared manager because this object is now inactive. If the manager
        // refuses the routine, the copy is dismissed at once.
        if (copy && CoroutinesManager::RunOwn(DismissAtEndOfFrame(copy, this)).WasRefused()) Dismiss(copy);
    }
    // Needed because isExecuting may still be true, and StartExecuting would then request no reset
    // when the object returns.
    ResetState();
}

void Behavior::Enabled() {
    // The flag is cleared even for a stopped agent, which stays stopped until StartExecuting is
    // called.
    if (std::exchange(wasSwitchedOff, false) && !isStopped) StartExecuting();
}

void Behavior::Describe(Fields& fields) {
    LocalVariables::Describe(fields);
    fields("behaviorGraph", behaviorGraph);
    fields("update", update);
    fields("frequency", frequency);
    fields("onComplete", onComplete);
}

void Behavior::DescribeMethods(Methods& methods) {
    LocalVariables::DescribeMethods(methods);
    methods("StartExecuting", &Behavior::StartExecuting);
    methods("Stop", &Behavior::Stop);
    methods("ResetState", &Behavior::ResetState);
    methods("Execute", &Behavior::Execute);
}

}  // namespace Tessera::Behavior
