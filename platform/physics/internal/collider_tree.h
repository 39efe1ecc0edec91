#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/internal/collider_proxy.h"
#include "platform/physics/internal/leaf_batch.h"

namespace Platform::Physics {

/// What a sweep ran into.
struct Obstacle {
    const ColliderProxy* proxy;
    Approach hit;
};

/// Every collider that has a shape, sorted by where it is. A visitor must not change it.
class ColliderTree {
public:
    /// Each tree that a collider is in keeps its place there in a field of its own.
    using Leaf = btDbvtNode* ColliderProxy::*;

    explicit ColliderTree(Leaf leaf = &ColliderProxy::leaf) : leafOf(leaf) {}

    using Test = FunctionRef<bool(const ColliderProxy&)>;
    /// It may shorten `reach`, which spares it what lies beyond.
    using CastVisitor = FunctionRef<void(const ColliderProxy&, float& reach)>;

    /// Adds it, or follows it to its new bounds. One that is new waits beside the tree until `Rebalance`.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// Puts in those that wait, and rebuilds the tree if much has been added, as by a scene that has loaded.
    void Rebalance();

    void ForEachIn(const BoundingBox& bounds, FunctionRef<void(const ColliderProxy&)> visit) const;
    /// Those that a box may meet on its way along a ray.
    void ForEachAlong(const Ray& ray, Vector3 halfSize, float reach, CastVisitor visit) const;
    /// The first of the `wanted` that `probe` runs into.
    std::optional<Obstacle> Sweep(const Capsule& probe, Vector3 direction, float reach, Test wanted) const;

private:
    btDbvt tree;
    LeafBatch added{tree};
    Leaf leafOf;
};

}  // namespace Platform::Physics
