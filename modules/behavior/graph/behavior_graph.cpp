#include "modules/behavior/graph/behavior_graph.h"

#include <fmt/format.h>

#include <unordered_map>
#include <unordered_set>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Tessera::Behavior {
namespace {

Ref<BehaviorGraph> GraphNestedIn(Ref<Node> node) {
    const Ref<NodeBehaviorGraph> nesting = node.As<NodeBehaviorGraph>();
    return nesting ? nesting->behaviorGraph : nullptr;
}

/// Makes sure that a tick, which recurses, will come back: throws `ContentError` for a ring or for too deep a tree.
class ShapeCheck {
public:
    /// How many levels there are from `node` down, itself and nested graphs included.
    int Measure(Ref<Node> node, const BehaviorGraph& graph, int depth = 0) {
        if (!node) return 0;
        const auto [known, isNew] = heights.try_emplace(node, BEING_MEASURED);
        int& height = known->second;
        if (!isNew && height == BEING_MEASURED) Refuse(graph, "nests itself");
        if (depth + height > DEEPEST) Refuse(graph, fmt::format("is more than {} nodes deep", DEEPEST));
        if (!isNew) return height;

        int below = 0;
        for (const Ref<Node> child : node->outputs) below = std::max(below, Measure(child, graph, depth + 1));
        if (const auto nested = GraphNestedIn(node)) below = std::max(below, Measure(nested->root, *nested, depth + 1));
        return height = below + 1;
    }

private:
    static constexpr int DEEPEST = 256;
    static constexpr int BEING_MEASURED = 0;

    [[noreturn]] static void Refuse(const BehaviorGraph& graph, std::string_view fault) {
        throw ContentError(fmt::format("the behaviour graph {} {}", QuoteName(graph.Name()), fault));
    }

    std::unordered_map<Ref<Node>, int> heights;
};

}  // namespace

Node::Return BehaviorGraph::Execute(Ref<SceneObject> invoker, Behavior& behavior) {
    return root ? root->Execute(invoker, behavior) : Node::Return::Success;
}

void BehaviorGraph::Abort(Ref<SceneObject> invoker, Behavior& behavior) {
    if (root) root->AbortNode(invoker, behavior);
}

std::vector<Blackboard::Item> BehaviorGraph::GetBlackboardItems() const {
    std::vector<Blackboard::Item> items = blackboard.list;
    for (const Ref<Node> node : nodes) {
        if (const auto nested = GraphNestedIn(node))
            std::ranges::move(nested->GetBlackboardItems(), back_inserter(items));
    }
    return items;
}

void BehaviorGraph::AfterLoad() {
    ShapeCheck().Measure(root, *this);
    // A list that the author wrote stays as it is. A graph written as a tree, each node in place, is listed in the
    // order that it was written in, which is each parent before its children.
    const bool isListed = !nodes.empty();
    std::unordered_set<const Node*> linked;
    if (root) Link(*root, isListed, linked);
    for (const Ref<Node> node : nodes) {
        if (node && !node->graph) node->graph = this;
    }
}

void BehaviorGraph::Link(Node& node, bool isListed, std::unordered_set<const Node*>& linked) {
    if (!linked.insert(&node).second) return;
    if (!isListed) nodes.emplace_back(node);
    if (!node.graph) node.graph = this;
    for (const Ref<Node> child : node.outputs) {
        if (!child) continue;
        if (!child->input) child->input = node;
        Link(*child, isListed, linked);
    }
}

void BehaviorGraph::Describe(Fields& fields) {
    fields("root", root);
    fields("nodes", nodes);
    fields("blackboard", blackboard);
}

void Blackboard::Item::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
}

}  // namespace Tessera::Behavior
