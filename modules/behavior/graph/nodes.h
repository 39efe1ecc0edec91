#pragma once

#include "modules/behavior/graph/node.h"

namespace Tessera::Behavior {

/// Where a graph starts. It answers what its one child does, and `None` unless it has exactly one.
class NodeRoot : public Node {
public:
    void AbortNode(Ref<SceneObject> invoker, Behavior& behavior) override { AbortSubtree(invoker, behavior); }

protected:
    Return UpdateNode(Ref<SceneObject> invoker, Behavior& behavior) override {
        return ExecuteOnlyChild(invoker, behavior, Return::None);
    }
};

/// Runs a copy of its actions. It is `Running` until the copy is gone, and a `Success` from then until it is reset.
/// Only its conditions can make it fail.
class NodeTask : public Node {
public:
    void AbortNode(Ref<SceneObject> invoker, Behavior& behavior) override;

protected:
    Return UpdateNode(Ref<SceneObject> invoker, Behavior& behavior) override;

private:
    void CopyActions(Ref<SceneObject> invoker, Behavior& behavior);
    Routine DeferStartActions(Ref<SceneObject> invoker, Ref<Behavior> behavior);
};

/// Runs another graph as a part of this one. A graph that is nested twice has one set of states, not two.
class NodeBehaviorGraph : public Node {
public:
    Ref<BehaviorGraph> behaviorGraph;

    void AbortNode(Ref<SceneObject> invoker, Behavior& behavior) override;
    void Describe(Fields& fields) override;

protected:
    Return UpdateNode(Ref<SceneObject> invoker, Behavior& behavior) override;
};

}  // namespace Tessera::Behavior
