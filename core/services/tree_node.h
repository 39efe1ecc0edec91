#pragma once

#include <memory>
#include <ranges>
#include <string>

#include "core/tessera.h"
#include "platform/base/ordered_map.h"

namespace Tessera::DataStructures {

/// A node of a tree whose children go by id, in the order they were added.
template <class T>
class TreeNode : public Tracked {
public:
    TreeNode(std::string id, T data) : id(std::move(id)), data(std::move(data)) {}

    const std::string& GetID() const { return id; }
    const T& GetData() const { return data; }
    void SetData(T newData) { data = std::move(newData); }

    Ref<TreeNode> GetParent() const { return parent; }
    bool HasChild(std::string_view childId) const { return children.Contains(childId); }
    /// Throws `NotFound`.
    TreeNode& GetChild(std::string_view childId) const { return *children.At(childId); }
    auto Children() const { return children | std::views::values; }

    /// Takes `item` from its present parent. Throws `DuplicateKey`, and then `item` stays where it was.
    TreeNode& AddChild(std::shared_ptr<TreeNode> item) {
        for (const TreeNode* above = this; above; above = above->parent.Get()) {
            if (above == item.get()) throw Error("A tree node cannot hold itself");
        }
        if (item->parent.Get() == this) children.Remove(item->id);
        children.Add(item->id, item);
        const Ref<TreeNode> former = std::exchange(item->parent, this);
        if (former && former != item->parent) former->children.Remove(item->id);
        return *item;
    }

    /// A line for each node, indented by its depth.
    static std::string BuildString(const TreeNode& tree, std::size_t depth = 0) {
        std::string text = std::string(depth, ' ') + tree.id + '\n';
        for (const auto& [childId, child] : tree.children) text += BuildString(*child, depth + 1);
        return text;
    }
    std::string ToString() const { return BuildString(*this); }

private:
    std::string id;
    T data;
    Ref<TreeNode> parent;
    OrderedMap<std::string, std::shared_ptr<TreeNode>> children;
};

}  // namespace Tessera::DataStructures
