#pragma once

#include <unordered_set>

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
    /// In the order they were authored. A graph that does not list them gets the tree's, each parent before its
    /// children.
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
    /// Fills in each node's graph and each child's parent, where the author did not.
    void Link(Node& node, bool isListed, std::unordered_set<const Node*>& linked);
};

}  // namespace Tessera::Behavior
