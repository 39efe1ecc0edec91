/*
 * Hands the tick to a rule, along with the node itself, because a shared rule needs the node's id
 * to find its state.
 */
#include "modules/behavior/graph/node_decorator.h"

namespace Tessera::Behavior {

Node::Return NodeIDecorator::Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) {
    return node.ExecuteOnlyChild(invoker, behavior, Node::Return::Fail);
}

Node::Return NodeDecorator::UpdateNode(Ref<SceneObject> invoker, Behavior& behavior) {
    return decorator ? decorator->Execute(*this, invoker, behavior) : Return::Fail;
}

void NodeDecorator::AbortNode(Ref<SceneObject> invoker, Behavior& behavior) {
    // The rule is told first, while the node's answer is still stored; AbortSubtree clears it.
    if (decorator && StoredState(behavior) != Return::None) decorator->Abort(*this, invoker, behavior);
    AbortSubtree(invoker, behavior);
}

void NodeDecorator::Describe(Fields& fields) {
    Node::Describe(fields);
    fields("decorator", decorator);
}

}  // namespace Tessera::Behavior
