#pragma once

#include "core/variables/variable.h"
#include "modules/behavior/graph/nodes.h"

namespace Tessera::Behavior {

/// The variables that a graph expects its agents to have. It is a note for authors and their tools.
struct Blackboard {
    struct Item {
        std::string name;
        Variable::DataType type = Variable::DataType::Null;

        void Describe(Fields& fields);
    };

    std::vector<Item> list;

    void Describe(Fields& fields) { fields.Short("list", list); }
};

/// A tree of nodes that any number of agents share. One that contains itself is refused when it is read.
class BehaviorGraph : public Asset {
public:
    Ref<NodeRoot> root;
    /// Filled in when it is read, each parent before its children.
    std::vector<Ref<Node>> nodes;
    Blackboard blackboard;

    /// Without a root it succeeds.
    Node::Return Execute(Ref<SceneObject> invoker, Behavior& behavior);
    void Abort(Ref<SceneObject> invoker, Behavior& behavior);

    /// Its own, and then those of the graphs it nests.
    std::vector<Blackboard::Item> GetBlackboardItems() const;

    void Describe(Fields& fields) override;
    void AfterLoad() override;

private:
    void Enlist(Node& node);
};

}  // namespace Tessera::Behavior
