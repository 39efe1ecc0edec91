#pragma once

#include <span>

#include "core/runtime/actions.h"
#include "core/runtime/condition.h"
#include "platform/object/asset.h"

namespace Tessera::Behavior {

class Behavior;
class BehaviorGraph;

/// One node of a behaviour graph. Many agents share it, so whatever it must remember is kept by `behavior`, the agent
/// whose tick this is. `invoker` is that agent's object.
class Node : public Asset {
public:
    enum class Return { None, Fail, Success, Running };
    /// Whether conditions are still tested while the node is running.
    enum class ConditionMode { FailImmidiatelly, AllowToComplete };

    static constexpr bool IsComplete(Return result) { return result == Return::Fail || result == Return::Success; }

    /// Its graph fills these in when it is read, unless they are authored. `input` is the parent, a note for authors.
    Ref<BehaviorGraph> graph;
    Ref<Node> input;

    /// The children. An absent one fails.
    std::vector<Ref<Node>> outputs;

    bool useConditionsList = false;
    /// On a template, and tested where it is.
    Ref<IConditionsList> templateConditionsList;
    ConditionMode mode = ConditionMode::FailImmidiatelly;

    bool useActionsList = false;
    /// On a template, which a task copies.
    Ref<IActionsList> templateActionsList;

    /// Runs the node and stores its answer. This is how a parent runs a child.
    Return Execute(Ref<SceneObject> invoker, Behavior& behavior);
    /// Runs the child of a node that has exactly one; otherwise gives `fallback`.
    Return ExecuteOnlyChild(Ref<SceneObject> invoker, Behavior& behavior, Return fallback);

    /// Stops whatever the node and those below it are running.
    virtual void AbortNode(Ref<SceneObject> invoker, Behavior& behavior) = 0;
    /// Makes the node and those below it forget their answers and passes, but stops nothing. The `caller`, at which the
    /// reset starts, keeps its own count of passes.
    virtual void ResetOutputStates(Ref<SceneObject> invoker, Behavior& behavior, bool caller);

    /// What it last answered this agent.
    Return StoredState(Behavior& behavior) const;

    void Describe(Fields& fields) override;
    void AfterLoad() override;

protected:
    /// The node's own rule.
    virtual Return UpdateNode(Ref<SceneObject> invoker, Behavior& behavior) = 0;

    bool CheckConditions(Ref<SceneObject> invoker, Behavior& behavior);
    /// `CheckConditions`, and a running node that fails them is aborted.
    bool CheckConditionsOrAbort(Ref<SceneObject> invoker, Behavior& behavior);

    Return ExecuteChild(int index, Ref<SceneObject> invoker, Behavior& behavior);
    void AbortChild(int index, Ref<SceneObject> invoker, Behavior& behavior);
    /// Forgets its answer and aborts every child, unless it has no answer to forget.
    void AbortSubtree(Ref<SceneObject> invoker, Behavior& behavior);

    int ChildCount() const { return int(outputs.size()); }
    /// 0, 1, 2 and so on, one for each child.
    std::span<const int> GetOrderForward();

private:
    /// How an author writes the two lists in place: each stands for its template and its `use` flag.
    Ref<IConditionsList> conditions;
    Ref<Actions> actions;

    std::vector<int> orderForward;
};

}  // namespace Tessera::Behavior
