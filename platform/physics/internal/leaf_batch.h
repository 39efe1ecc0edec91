#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "platform/base/function_ref.h"

namespace Platform::Physics {

/// The new leaves of a `btDbvt`, which wait beside it and go in together. Put in one by one, leaves that overlap are
/// each sent down the same branch, which grows by one each time, so that many of them would cost the square of their
/// count. Each leaf is known by its owner's pointer to it, which follows it into the tree.
///
/// It also decides when the whole tree is built afresh: when what has been added since the last time is as much as
/// half the tree, as when a scene has loaded, and after `MOST_GRAFTS` grafts (see `Plant`).
class LeafBatch {
public:
    explicit LeafBatch(btDbvt& tree) : tree(tree) {}
    LeafBatch(const LeafBatch&) = delete;
    LeafBatch& operator=(const LeafBatch&) = delete;
    ~LeafBatch();

    /// Sets `owner` to a new leaf, which waits until `Plant`.
    void Add(btDbvtNode*& owner, const btDbvtVolume& volume, void* data);
    /// Gives a leaf new bounds, whether it waits or is in the tree.
    void Move(btDbvtNode* leaf, btDbvtVolume volume);
    /// Takes a leaf away, whether it waits or is in the tree, and sets `owner` to null.
    void Remove(btDbvtNode*& owner);

    /// Puts those that wait into the tree, in the order they came, or does nothing if none wait. Unless the tree is
    /// built afresh, a few are put in one by one, and more are built into a tree of their own that is hung beside the
    /// old one at the top: a graft. Each graft makes the way to every leaf one step longer.
    void Plant();

    /// The leaves whose bounds meet `volume`, those in the tree first.
    void ForEachIn(const btDbvtVolume& volume, FunctionRef<void(const btDbvtNode&)> visit) const;
    /// Those that wait, in the order they came.
    void ForEachWaiting(FunctionRef<void(const btDbvtNode&)> visit) const;

    static constexpr int MOST_GRAFTS = 32;

private:
    static bool IsWaiting(const btDbvtNode* leaf);
    /// True if it grafted them.
    bool PlantWaiting(bool rebuild);

    btDbvt& tree;
    std::vector<btDbvtNode**> waiting;
    int addedSinceRebuild = 0;
    /// Since the last rebuild.
    int grafts = 0;
};

}  // namespace Platform::Physics
