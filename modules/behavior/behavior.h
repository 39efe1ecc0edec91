#pragma once

#include <span>
#include <unordered_map>

#include "core/runtime/actions.h"
#include "core/variables/local_variables.h"
#include "modules/behavior/graph/behavior_graph.h"

namespace Tessera::Behavior {

/// An agent: it ticks a graph, and holds all that the graph has to remember for it. Its variables are local ones.
///
/// Switching its object off ends its tasks, and switching it on again starts the graph over, unless it had been
/// stopped: one from a pool comes back fresh. Disabling only the component pauses the ticks.
class Behavior : public LocalVariables {
public:
    enum class UpdateTime { EveryFrame, SetFrequency };
    enum class OnComplete { RepeatForever, RepeatWhileSuccess, RepeatWhileFail, Stop };

    Ref<BehaviorGraph> behaviorGraph;
    UpdateTime update = UpdateTime::EveryFrame;
    /// Ticks in a second of real time, for `SetFrequency`.
    int frequency = 1;
    OnComplete onComplete = OnComplete::RepeatForever;

    bool IsExecuting() const { return isExecuting; }

    /// From a clean slate, unless it is executing already.
    void StartExecuting();
    // These three leave running tasks alone.
    void Stop() {
        isExecuting = false;
        isStopped = true;
    }
    void Complete() { isExecuting = false; }
    void ResetState() { resetStates = true; }

    /// One tick, whether it is executing or not.
    void Execute();

    // What it remembers about a node, by the node's `InstanceId()`.

    Node::Return GetState(int id) { return RequireState(id).state; }
    void SetState(int id, Node::Return state) { RequireState(id).state = state; }

    Ref<Actions> GetActions(int id) { return RequireState(id).actions; }
    void SetActions(int id, Ref<Actions> actions) { RequireState(id).actions = actions; }
    /// Stops the task's copy and destroys it.
    void StopActions(int id);

    int GetPassCount(int id) { return RequireState(id).passCount; }
    void SetPassCount(int id, int count) { RequireState(id).passCount = count; }

    /// The same order each time, until it is regenerated or the states are reset.
    std::span<const int> GetRandomIndexes(int id, int length);
    void RegenerateRandomIndexes(int id, int length);
    /// The numbers from 0 up to but not including `length`, shuffled.
    static std::vector<int> GetRandomIndexArray(int length);

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void Enabled() override;
    void FirstFrame() override;
    void FrameStep() override;
    void Disabled() override;

private:
    struct NodeState {
        Node::Return state = Node::Return::None;
        /// A task's running copy.
        Ref<Actions> actions;
        std::vector<int> randomIndexes;
        int passCount = 0;
    };

    NodeState& RequireState(int id) { return states[id]; }
    void ClearStates();
    bool IsTickDue() const;
    bool RepeatsAfter(Node::Return result) const;

    /// The real time of the last tick.
    float updateTime = -100;
    bool isExecuting = false, resetStates = false, wasSwitchedOff = false;
    /// Told to, as opposed to having completed a pass.
    bool isStopped = false;
    std::unordered_map<int, NodeState> states;
};

}  // namespace Tessera::Behavior
