#pragma once

#include "modules/behavior/graph/node.h"

namespace Tessera::Behavior {

/// A rule by which a decorator rewrites its child's answer. Several decorators may share one.
class NodeIDecorator : public Asset {
public:
    static constexpr std::string_view NAME = "(none)";

    /// Here, the answer of the one child of `node`; `Fail` unless it has exactly one.
    virtual Node::Return Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior);
    virtual void Abort(Node&, Ref<SceneObject> /*invoker*/, Behavior&) {}
    /// A label for editing tools.
    virtual std::string_view GetName() const { return NAME; }
};

/// Runs its one child through a rule, and fails without a rule. It tests no conditions.
class NodeDecorator : public Node {
public:
    Ref<NodeIDecorator> decorator;

    void AbortNode(Ref<SceneObject> invoker, Behavior& behavior) override;
    void Describe(Fields& fields) override;

protected:
    Return UpdateNode(Ref<SceneObject> invoker, Behavior& behavior) override;
};

}  // namespace Tessera::Behavior
