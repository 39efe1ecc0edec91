#pragma once

#include "modules/behavior/graph/node_decorator.h"

namespace Tessera::Behavior {

/// Succeeds however its child ends.
class NodeDecoratorSuccess : public NodeIDecorator {
public:
    static constexpr std::string_view NAME = "Always Success";

    Node::Return Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) override;
    std::string_view GetName() const override { return NAME; }
};

/// Fails however its child ends.
class NodeDecoratorFail : public NodeIDecorator {
public:
    static constexpr std::string_view NAME = "Always Fail";

    Node::Return Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) override;
    std::string_view GetName() const override { return NAME; }
};

/// Runs its child, and never completes.
class NodeDecoratorRunning : public NodeIDecorator {
public:
    static constexpr std::string_view NAME = "Always Running";

    Node::Return Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) override;
    std::string_view GetName() const override { return NAME; }
};

/// Turns failure into success and success into failure.
class NodeDecoratorInvert : public NodeIDecorator {
public:
    static constexpr std::string_view NAME = "Invert";

    Node::Return Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) override;
    std::string_view GetName() const override { return NAME; }
};

/// Runs its child to the end once, and from then on repeats that answer.
class NodeDecoratorOnce : public NodeIDecorator {
public:
    static constexpr std::string_view NAME = "Just Once";

    Node::Return Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) override;
    std::string_view GetName() const override { return NAME; }
};

/// Runs its child to the end `count` times, however it ends, and then succeeds.
class NodeDecoratorRepeater : public NodeIDecorator {
public:
    static constexpr std::string_view NAME = "Repeater";

    /// 0 or less is without end.
    int count = 0;

    void Describe(Fields& fields) override { fields("count", count); }
    Node::Return Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) override;
    std::string_view GetName() const override { return NAME; }
};

/// Runs its child again and again until it fails, and then fails.
class NodeDecoratorRepeatWhileSuccess : public NodeIDecorator {
public:
    static constexpr std::string_view NAME = "Repeat while Success";

    Node::Return Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) override;
    std::string_view GetName() const override { return NAME; }
};

/// Runs its child again and again until it succeeds, and then succeeds.
class NodeDecoratorRepeatWhileFail : public NodeIDecorator {
public:
    static constexpr std::string_view NAME = "Repeat while Fail";

    Node::Return Execute(Node& node, Ref<SceneObject> invoker, Behavior& behavior) override;
    std::string_view GetName() const override { return NAME; }
};

}  // namespace Tessera::Behavior
