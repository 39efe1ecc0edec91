#pragma once

#include "modules/behavior/graph/node.h"

namespace Tessera::Behavior {

/// Runs its children by one of five rules, from the first again at every tick. Without children it succeeds.
///
/// When its own conditions fail it fails, but does not abort the children that are running.
class NodeComposite : public Node {
public:
    /// A selector takes the first child that does not fail. A sequence takes one after the other until one does. The
    /// random ones do the same in an order that is drawn for each pass. A parallel runs them all until all are
    /// complete, and succeeds if any has.
    enum class Composite { Selector, Sequence, RandomSelector, RandomSequence, Parallel };

    Composite composite = Composite::Selector;

    void AbortNode(Ref<SceneObject> invoker, Behavior& behavior) override { AbortSubtree(invoker, behavior); }
    void Describe(Fields& fields) override;

protected:
    Return UpdateNode(Ref<SceneObject> invoker, Behavior& behavior) override;

private:
    using Order = std::span<const int>;
    using OrderedRule = Return (NodeComposite::*)(Ref<SceneObject>, Behavior&, Order);

    Return RunSelector(Ref<SceneObject> invoker, Behavior& behavior);
    Return RunSequence(Ref<SceneObject> invoker, Behavior& behavior);
    Return RunRandomSelector(Ref<SceneObject> invoker, Behavior& behavior);
    Return RunRandomSequence(Ref<SceneObject> invoker, Behavior& behavior);
    Return RunParallel(Ref<SceneObject> invoker, Behavior& behavior);

    Return RunSelectorWithOrder(Ref<SceneObject> invoker, Behavior& behavior, Order order);
    Return RunSequenceWithOrder(Ref<SceneObject> invoker, Behavior& behavior, Order order);
    Return RunInRandomOrder(Ref<SceneObject> invoker, Behavior& behavior, OrderedRule rule);
    void AbortChildren(Ref<SceneObject> invoker, Behavior& behavior, Order children);
};

}  // namespace Tessera::Behavior
