#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "platform/base/function_ref.h"

namespace Platform::Physics {

/// Leaves of a `btDbvt` that are made now and put into it later, together. Put in one by one, leaves that overlap are
/// each sent down the same branch, which grows by one each time, so that many of them would cost the square of their
/// count. Each leaf is known by its owner's pointer to it, which follows it into the tree.
class LeafBatch {
public:
    LeafBatch() = default;
    LeafBatch(const LeafBatch&) = delete;
    LeafBatch& operator=(const LeafBatch&) = delete;
    ~LeafBatch();

    bool IsEmpty() const { return waiting.empty(); }
    std::size_t Size() const { return waiting.size(); }
    /// Whether `leaf` is one of them.
    static bool IsWaiting(const btDbvtNode* leaf);

    /// Sets `owner` to a new leaf that is not yet in a tree.
    void Add(btDbvtNode*& owner, const btDbvtVolume& volume, void* data);
    /// Takes back a waiting leaf, and sets `owner` to null.
    void Drop(btDbvtNode*& owner);
    void ForEach(FunctionRef<void(const btDbvtNode&)> visit) const;

    /// Puts them all into `tree`, in the order they came. With `rebuild`, the whole tree is built afresh from its
    /// leaves, and they need not find their places one by one. Without it, a few are put in one by one, and more are
    /// built into a tree of their own that is hung beside the old one at the top: the answer is true then. Each such
    /// tree makes the way to every leaf one step longer, so after `MOST_GRAFTS` of them the owner rebuilds.
    bool PlantIn(btDbvt& tree, bool rebuild, int smallGroup);

    static constexpr int MOST_GRAFTS = 32;

private:
    std::vector<btDbvtNode**> waiting;
};

}  // namespace Platform::Physics
