/*
 * Runs children by a rule that is chosen at each tick, once the node's conditions hold. Selectors
 * and sequences share one loop each, which takes child indexes in the order to try them, so the
 * random kinds differ only in where that order comes from. Each tick starts at the front of the
 * order. A sequence still gets past a finished task, because the task answers Success from its
 * stored state while its conditions hold.
 */
#include "modules/behavior/graph/node_composite.h"

#include "modules/behavior/behavior.h"

namespace Tessera::Behavior {

Node::Return NodeComposite::UpdateNode(Ref<SceneObject> invoker, Behavior& behavior) {
    if (!CheckConditions(invoker, behavior)) return Return::Fail;
    switch (composite) {
        case Composite::Selector: return RunSelector(invoker, behavior);
        case Composite::Sequence: return RunSequence(invoker, behavior);
        case Composite::RandomSelector: return RunRandomSelector(invoker, behavior);
        case Composite::RandomSequence: return RunRandomSequence(invoker, behavior);
        case Composite::Parallel: return RunParallel(invoker, behavior);
    }
    // Reached only if the value is none of the enumerators.
    return Return::Fail;
}

Node::Return NodeComposite::RunSelector(Ref<SceneObject> invoker, Behavior& behavior) {
    return RunSelectorWithOrder(invoker, behavior, GetOrderForward());
}

Node::Return NodeComposite::RunSequence(Ref<SceneObject> invoker, Behavior& behavior) {
    return RunSequenceWithOrder(invoker, behavior, GetOrderForward());
}

Node::Return NodeComposite::RunRandomSelector(Ref<SceneObject> invoker, Behavior& behavior) {
    return RunInRandomOrder(invoker, behavior, &NodeComposite::RunSelectorWithOrder);
}

Node::Return NodeComposite::RunRandomSequence(Ref<SceneObject> invoker, Behavior& behavior) {
    return RunInRandomOrder(invoker, behavior, &NodeComposite::RunSequenceWithOrder);
}

Node::Return NodeComposite::RunParallel(Ref<SceneObject> invoker, Behavior& behavior) {
    // Starting from true for an empty list is what makes a parallel without children succeed.
    bool allComplete = true, anySucceeded = outputs.empty();
    for (int i = 0; i < ChildCount(); ++i) {
        const Return result = ExecuteChild(i, invoker, behavior);
        // Every child runs before the answer is decided. Fail, Running and Success together give
        // Running; Fail and Success give Success.
        allComplete &= IsComplete(result);
        anySucceeded |= result == Return::Success;
    }
    if (!allComplete) return Return::Running;
    return anySucceeded ? Return::Success : Return::Fail;
}

Node::Return NodeComposite::RunSelectorWithOrder(Ref<SceneObject> invoker, Behavior& behavior, Order order) {
    Return result = Return::Success;
    for (std::size_t i = 0; i < order.size(); ++i) {
        result = ExecuteChild(order[i], invoker, behavior);
        if (result == Return::Success || result == Return::Running) {
            // A later child may still be running from an earlier tick, when those before it
            // failed. With the order 2, 0, 1 and child 0 succeeding, only child 1 is aborted.
            AbortChildren(invoker, behavior, order.subspan(i + 1));
            break;
        }
    }
    return result;
}

Node::Return NodeComposite::RunSequenceWithOrder(Ref<SceneObject> invoker, Behavior& behavior, Order order) {
    Return result = Return::Success;
    for (std::size_t i = 0; i < order.size(); ++i) {
        result = ExecuteChild(order[i], invoker, behavior);
        // The failed child is included, so its stored answer is cleared along with those after it.
        // With the order 0, 1, 2 and child 1 failing, children 1 and 2 are aborted and child 0
        // keeps its Success.
        if (result == Return::Fail) AbortChildren(invoker, behavior, order.subspan(i));
        if (result == Return::Fail || result == Return::Running) break;
    }
    return result;
}

Node::Return NodeComposite::RunInRandomOrder(Ref<SceneObject> invoker, Behavior& behavior, OrderedRule rule) {
    const Return result = (this->*rule)(invoker, behavior, behavior.GetRandomIndexes(InstanceId(), ChildCount()));
    // The order is redrawn only when a pass completes. Redrawing it while a child is running could
    // put other children ahead of that child in the middle of the pass.
    if (IsComplete(result)) behavior.RegenerateRandomIndexes(InstanceId(), ChildCount());
    return result;
}

void NodeComposite::AbortChildren(Ref<SceneObject> invoker, Behavior& behavior, Order children) {
    for (const int child : children) AbortChild(child, invoker, behavior);
}

void NodeComposite::Describe(Fields& fields) {
    Node::Describe(fields);
    fields("composite", composite);
}

}  // namespace Tessera::Behavior
