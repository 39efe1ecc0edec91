/*
 * Gives nodes their common means to run, test, abort and reset. A parent calls a child's Execute,
 * which lets the child's own rule decide and then stores the answer in the agent under the node's
 * id. While the rule runs, the stored answer is therefore still the previous one, and the
 * condition tests rely on that to tell a node that is starting from one that is under way.
 */
#include "modules/behavior/graph/node.h"

#include <numeric>

#include "modules/behavior/behavior.h"

namespace Tessera::Behavior {

Node::Return Node::Execute(Ref<SceneObject> invoker, Behavior& behavior) {
    const Return result = UpdateNode(invoker, behavior);
    behavior.SetState(InstanceId(), result);
    return result;
}

Node::Return Node::ExecuteOnlyChild(Ref<SceneObject> invoker, Behavior& behavior, Return fallback) {
    return ChildCount() == 1 && outputs[0] ? outputs[0]->Execute(invoker, behavior) : fallback;
}

// The index is not checked, so it must be from 0 to ChildCount() - 1.
Node::Return Node::ExecuteChild(int index, Ref<SceneObject> invoker, Behavior& behavior) {
    return outputs[index] ? outputs[index]->Execute(invoker, behavior) : Return::Fail;
}

Node::Return Node::StoredState(Behavior& behavior) const { return behavior.GetState(InstanceId()); }

bool Node::CheckConditions(Ref<SceneObject> invoker, Behavior& behavior) {
    if (!useConditionsList || !templateConditionsList) return true;
    // A node that is only starting is still tested, because its stored answer is not yet Running.
    if (mode == ConditionMode::AllowToComplete && StoredState(behavior) == Return::Running) return true;
    return templateConditionsList->Check(invoker);
}

bool Node::CheckConditionsOrAbort(Ref<SceneObject> invoker, Behavior& behavior) {
    if (CheckConditions(invoker, behavior)) return true;
    // The abort clears the stored answer, but the caller's Fail is then stored over it by Execute.
    if (StoredState(behavior) == Return::Running) AbortNode(invoker, behavior);
    return false;
}

void Node::AbortChild(int index, Ref<SceneObject> invoker, Behavior& behavior) {
    if (outputs[index]) outputs[index]->AbortNode(invoker, behavior);
}

void Node::AbortSubtree(Ref<SceneObject> invoker, Behavior& behavior) {
    if (StoredState(behavior) == Return::None) return;
    behavior.SetState(InstanceId(), Return::None);
    for (int i = 0; i < ChildCount(); ++i) AbortChild(i, invoker, behavior);
}

void Node::ResetOutputStates(Ref<SceneObject> invoker, Behavior& behavior, bool caller) {
    behavior.SetState(InstanceId(), Return::None);
    // Children are passed false. An inner repeater thus starts from 0 again, while an outer one
    // that began the reset after 2 of 3 passes keeps its 2.
    if (!caller) behavior.SetPassCount(InstanceId(), 0);
    for (const Ref<Node> child : outputs) {
        if (child) child->ResetOutputStates(invoker, behavior, false);
    }
}

// The list can live on the shared node because it depends only on the number of children. A change
// in that number rebuilds it, which can invalidate a span handed out earlier.
std::span<const int> Node::GetOrderForward() {
    if (orderForward.size() != outputs.size()) {
        orderForward.resize(outputs.size());
        std::iota(orderForward.begin(), orderForward.end(), 0);
    }
    return orderForward;
}

void Node::Describe(Fields& fields) {
    fields("graph", graph);
    fields("input", input);
    fields.Short("outputs", outputs);
    fields("useConditionsList", useConditionsList);
    fields("templateConditionsList", templateConditionsList);
    fields("conditions", conditions);
    fields("mode", mode);
    fields("useActionsList", useActionsList);
    fields("templateActionsList", templateActionsList);
    fields("actions", actions);
}

void Node::AfterLoad() {
    // Lists written in place replace the templates and switch their use on, whatever the flags
    // said.
    if (conditions) {
        useConditionsList = true;
        templateConditionsList = conditions;
    }
    if (actions) {
        useActionsList = true;
        templateActionsList = actions->actionsList;
        // A task knows that its list has finished only by the copy being gone.
        actions->destroyAfterFinishing = true;
    }
}

}  // namespace Tessera::Behavior
