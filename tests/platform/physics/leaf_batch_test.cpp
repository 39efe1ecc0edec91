#include "platform/physics/internal/leaf_batch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Testing {
namespace {

using Platform::Physics::LeafBatch;

int DepthOf(const btDbvtNode* node) {
    return !node || node->isleaf() ? 0 : 1 + std::max(DepthOf(node->childs[0]), DepthOf(node->childs[1]));
}

bool IsIn(const btDbvt& tree, const btDbvtNode* leaf) {
    while (leaf->parent) leaf = leaf->parent;
    return leaf == tree.m_root;
}

/// Boxes of one size, all in one place or a little apart, as copies of one template are.
btDbvtVolume BoxAt(int i, bool apart) {
    const btVector3 center(apart ? btScalar(i % 100) * 3 : 0, 0, apart ? btScalar(i / 100) * 3 : 0);
    return btDbvtVolume::FromCE(center, btVector3(1, 1, 1));
}

TEST(LeafBatch, ABatchThatJoinsABigTreeLeavesItShallow) {
    constexpr int OLD = 20'000, SMALL_GROUP = 8;
    const struct {
        int added;
        bool apart;
    } cases[] = {{5, false}, {9, false}, {5'000, false}, {5'000, true}};
    for (const auto& [added, apart] : cases) {
        btDbvt tree;
        std::vector<btDbvtNode*> leaves(OLD + added);
        LeafBatch batch(tree);
        for (int i = 0; i < OLD; ++i) batch.Add(leaves[i], BoxAt(i, apart), &leaves[i]);
        batch.Plant();
        const int before = DepthOf(tree.m_root);
        for (int i = OLD; i < OLD + added; ++i) batch.Add(leaves[i], BoxAt(i, apart), &leaves[i]);
        // Put in one by one, overlapping leaves would each go one step further down the same branch.
        batch.Plant();
        const int bound = added <= SMALL_GROUP ? before + added : before + 1;
        EXPECT_LE(DepthOf(tree.m_root), bound) << added << (apart ? " apart" : " in one place");
        EXPECT_EQ(tree.m_leaves, OLD + added);
        for (int i = 0; i < OLD + added; ++i) {
            ASSERT_TRUE(IsIn(tree, leaves[i])) << i;
            ASSERT_EQ(leaves[i]->data, &leaves[i]) << i;
        }
        for (btDbvtNode*& leaf : leaves) batch.Remove(leaf);
        EXPECT_EQ(tree.m_root, nullptr);
    }
}

TEST(LeafBatch, ATreeThatManyBatchesHaveJoinedIsBuiltAfresh) {
    constexpr int OLD = 20'000, BATCH = 100, BATCHES = 3 * LeafBatch::MOST_GRAFTS;
    btDbvt tree;
    std::vector<btDbvtNode*> leaves(OLD + BATCH * BATCHES);
    LeafBatch batch(tree);
    for (int i = 0; i < OLD; ++i) batch.Add(leaves[i], BoxAt(i, true), &leaves[i]);
    batch.Plant();
    // Far too few to call for a rebuild by their count, as copies of a template made one a frame are, each at a place
    // of its own beside the old ones. Each graft makes the tree a step deeper, and a rebuild makes it shallower again.
    int depth = DepthOf(tree.m_root), rebuilds = 0;
    for (int i = OLD; i < int(leaves.size()); i += BATCH) {
        const btDbvtVolume copy = btDbvtVolume::FromCE(btVector3(-5, 0, btScalar(i - OLD) / BATCH * 3), {1, 1, 1});
        for (int j = i; j < i + BATCH; ++j) batch.Add(leaves[j], copy, &leaves[j]);
        batch.Plant();
        rebuilds += DepthOf(tree.m_root) < depth;
        depth = DepthOf(tree.m_root);
    }
    EXPECT_EQ(rebuilds, BATCHES / (LeafBatch::MOST_GRAFTS + 1));
    EXPECT_EQ(tree.m_leaves, int(leaves.size()));
    for (btDbvtNode*& leaf : leaves) batch.Remove(leaf);
    EXPECT_EQ(tree.m_root, nullptr);
}

}  // namespace
}  // namespace Testing
