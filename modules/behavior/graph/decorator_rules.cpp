/*
 * Rewrites a child's answer by rules that keep no progress of their own, since several nodes and
 * agents may share one. What a rule must remember, the last answer and the count of passes, lies
 * with the agent under the node's id. The node stores a rule's answer after the rule returns, so a
 * stored answer read here comes from an earlier run.
 */
#include "modules/behavior/graph/decorator_rules.h"

#include "modules/behavior/behavior.h"

namespace Tessera::Behavior {
namespace {

using Return = Node::Return;

Return RunChild(Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    return node.ExecuteOnlyChild(invoker, behavior, Return::Fail);
}

Return RunChildAndEndWith(Return ending, Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    return RunChild(node, invoker, behavior) == Return::Running ? Return::Running : ending;
}

// Once the ending is stored, it is given again without running the child. With Success as the
// ending, a child that fails is reset and the node answers Running, so the next tick tries again.
Return RepeatChildUntil(Return ending, Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    if (node.StoredState(behavior) == ending) return ending;
    const Return result = RunChild(node, invoker, behavior);
    if (result == ending) return ending;
    // Without the reset, a finished task would go on answering Success from its stored state
    // instead of starting again.
    if (Node::IsComplete(result)) node.ResetOutputStates(invoker, behavior, true);
    return Return::Running;
}

void CountPass(const Node& node, Behavior& behavior) {
    behavior.SetPassCount(node.InstanceId(), behavior.GetPassCount(node.InstanceId()) + 1);
}

}  // namespace

Return NodeDecoratorSuccess::Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    return RunChildAndEndWith(Return::Success, node, invoker, behavior);
}

Return NodeDecoratorFail::Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    return RunChildAndEndWith(Return::Fail, node, invoker, behavior);
}

Return NodeDecoratorRunning::Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    return RunChildAndEndWith(Return::Running, node, invoker, behavior);
}

Return NodeDecoratorInvert::Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    const Return result = RunChild(node, invoker, behavior);
    if (!Node::IsComplete(result)) return result;
    return result == Return::Fail ? Return::Success : Return::Fail;
}

Return NodeDecoratorOnce::Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    // The count rises only when the child completes, so the stored answer is the child's final
    // one. A reset that starts above this node puts the count back to 0 and lets the child run
    // again.
    if (behavior.GetPassCount(node.InstanceId()) >= 1) return node.StoredState(behavior);
    const Return result = RunChild(node, invoker, behavior);
    if (!Node::IsComplete(result)) return Return::Running;
    CountPass(node, behavior);
    return result;
}

// With a count of 2, the first two completed passes both answer Running, and the tick after them
// answers Success without running the child.
Return NodeDecoratorRepeater::Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    if (count >= 1 && behavior.GetPassCount(node.InstanceId()) >= count) return Return::Success;
    if (Node::IsComplete(RunChild(node, invoker, behavior))) {
        CountPass(node, behavior);
        // Passing true keeps this node's own count, which would otherwise return to 0 after each
        // pass.
        node.ResetOutputStates(invoker, behavior, true);
    }
    return Return::Running;
}

Return NodeDecoratorRepeatWhileSuccess::Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    return RepeatChildUntil(Return::Fail, node, invoker, behavior);
}

Return NodeDecoratorRepeatWhileFail::Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    return RepeatChildUntil(Return::Success, node, invoker, behavior);
}

}  // namespace Tessera::Behavior
