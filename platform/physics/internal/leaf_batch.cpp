#include "platform/physics/internal/leaf_batch.h"

#include <algorithm>

namespace Platform::Physics {
namespace {

constexpr int FEWEST_FOR_REBUILD = 32;
/// Groups this small are paired off by trying every pair, and batches this small are put in one by one.
constexpr int SMALL_GROUP = 8;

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

void VisitIn(const btDbvtNode& node, const btDbvtVolume& volume, FunctionRef<void(const btDbvtNode&)> visit) {
    if (!Intersect(node.volume, volume)) return;
    if (node.isleaf()) return visit(node);
    for (const btDbvtNode* child : node.childs) VisitIn(*child, volume, visit);
}

/// Any tree of them, so long as it is shallow: it is there for a rebuild to take apart.
btDbvtNode* Joined(std::vector<btDbvtNode*>& level) {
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
    return level.front();
}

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
    ++addedSinceRebuild;
}

void LeafBatch::Move(btDbvtNode* leaf, btDbvtVolume volume) {
    IsWaiting(leaf) ? void(leaf->volume = volume) : tree.update(leaf, volume);
}

void LeafBatch::Remove(btDbvtNode*& owner) {
    if (!IsWaiting(owner)) {
        if (owner) tree.remove(std::exchange(owner, nullptr));
        return;
    }
    // The latest are the likeliest to go.
    const auto found = std::find(waiting.rbegin(), waiting.rend(), &owner);
    if (found != waiting.rend()) waiting.erase(std::next(found).base());
    FreeNode(std::exchange(owner, nullptr));
}

void LeafBatch::ForEachIn(const btDbvtVolume& volume, FunctionRef<void(const btDbvtNode&)> visit) const {
    if (tree.m_root) VisitIn(*tree.m_root, volume, visit);
    for (btDbvtNode** owner : waiting) VisitIn(**owner, volume, visit);
}

void LeafBatch::ForEachWaiting(FunctionRef<void(const btDbvtNode&)> visit) const {
    for (btDbvtNode** owner : waiting) visit(**owner);
}

void LeafBatch::Plant() {
    if (waiting.empty()) return;
    const int leaves = tree.m_leaves + int(waiting.size());
    const bool rebuild = addedSinceRebuild >= std::max(FEWEST_FOR_REBUILD, leaves / 2) || grafts >= MOST_GRAFTS;
    grafts += PlantWaiting(rebuild);
    if (rebuild) addedSinceRebuild = grafts = 0;
}

bool LeafBatch::PlantWaiting(bool rebuild) {
    const int count = int(waiting.size());
    if (!rebuild && count <= SMALL_GROUP) {
        for (btDbvtNode** owner : waiting) {
            btDbvtNode* leaf = *owner;
            *owner = tree.insert(leaf->volume, leaf->data);
            FreeNode(leaf);
        }
        waiting.clear();
        return false;
    }

    std::vector<btDbvtNode*> leaves;
    leaves.reserve(waiting.size() + 1);
    for (btDbvtNode** owner : waiting) leaves.push_back(*owner);
    waiting.clear();
    if (rebuild) {
        if (tree.m_root) leaves.push_back(tree.m_root);
        tree.m_root = Joined(leaves);
        tree.m_leaves += count;
        tree.optimizeTopDown(SMALL_GROUP);
        return false;
    }

    // The batch becomes a tree of its own, which hangs beside the old one under a new root.
    btDbvt batch;
    batch.m_root = Joined(leaves);
    batch.m_leaves = count;
    batch.optimizeTopDown(SMALL_GROUP);
    btDbvtNode* grafted = std::exchange(batch.m_root, nullptr);
    batch.m_leaves = 0;
    if (tree.m_root) {
        btDbvtNode* root = MakeNode(nullptr);
        Merge(tree.m_root->volume, grafted->volume, root->volume);
        root->childs[0] = tree.m_root;
        root->childs[1] = grafted;
        tree.m_root->parent = grafted->parent = root;
        grafted = root;
    }
    tree.m_root = grafted;
    tree.m_leaves += count;
    return true;
}

}  // namespace Platform::Physics
