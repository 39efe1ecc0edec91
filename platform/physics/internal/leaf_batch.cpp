#include "platform/physics/internal/leaf_batch.h"

#include <algorithm>

namespace Platform::Physics {
namespace {

/// The parent of every waiting leaf, which tells them from those in a tree.
btDbvtNode waitingRoom;

// As the tree makes and frees its own, so that it can take them over.

btDbvtNode* MakeNode(btDbvtNode* parent) {
    auto* node = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
    node->parent = parent;
    node->childs[0] = node->childs[1] = nullptr;
    return node;
}

void FreeNode(btDbvtNode* node) { btAlignedFree(node); }

}  // namespace

LeafBatch::~LeafBatch() {
    for (btDbvtNode** owner : waiting) FreeNode(*owner);
}

bool LeafBatch::IsWaiting(const btDbvtNode* leaf) { return leaf && leaf->parent == &waitingRoom; }

void LeafBatch::Add(btDbvtNode*& owner, const btDbvtVolume& volume, void* data) {
    owner = MakeNode(&waitingRoom);
    owner->volume = volume;
    owner->data = data;
    waiting.push_back(&owner);
}

void LeafBatch::Drop(btDbvtNode*& owner) {
    // The latest are the likeliest to go.
    const auto found = std::find(waiting.rbegin(), waiting.rend(), &owner);
    if (found != waiting.rend()) waiting.erase(std::next(found).base());
    FreeNode(std::exchange(owner, nullptr));
}

void LeafBatch::ForEach(FunctionRef<void(const btDbvtNode&)> visit) const {
    for (btDbvtNode** owner : waiting) visit(**owner);
}

void LeafBatch::PlantIn(btDbvt& tree, bool rebuild, int smallGroup) {
    if (!rebuild) {
        for (btDbvtNode** owner : waiting) {
            btDbvtNode* leaf = *owner;
            *owner = tree.insert(leaf->volume, leaf->data);
            FreeNode(leaf);
        }
        waiting.clear();
        return;
    }

    // Any shape will do for the rebuild to take apart, so long as it is shallow.
    std::vector<btDbvtNode*> level;
    level.reserve(waiting.size() + 1);
    for (btDbvtNode** owner : waiting) level.push_back(*owner);
    if (tree.m_root) level.push_back(tree.m_root);
    if (level.empty()) return;
    while (level.size() > 1) {
        std::size_t joined = 0;
        for (std::size_t i = 0; i + 1 < level.size(); i += 2) {
            btDbvtNode* node = MakeNode(nullptr);
            Merge(level[i]->volume, level[i + 1]->volume, node->volume);
            node->childs[0] = level[i];
            node->childs[1] = level[i + 1];
            level[i]->parent = level[i + 1]->parent = node;
            level[joined++] = node;
        }
        if (level.size() % 2) level[joined++] = level.back();
        level.resize(joined);
    }
    level.front()->parent = nullptr;
    tree.m_root = level.front();
    tree.m_leaves += int(waiting.size());
    waiting.clear();
    tree.optimizeTopDown(smallGroup);
}

}  // namespace Platform::Physics
