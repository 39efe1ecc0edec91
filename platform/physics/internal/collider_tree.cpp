/*
 * Finds colliders by their bounds in a Bullet bounding volume tree whose leaves point back to
 * their proxies. New leaves wait in `added` until `Rebalance`, so a cast searches both the tree
 * and those that wait. It takes nearer branches first, and a visitor that shortens the reach cuts
 * off what lies beyond. The tree compares only boxes; exact tests are up to the visitor, as in
 * `Sweep`.
 */
#include "platform/physics/internal/collider_tree.h"

#include "platform/physics/internal/bullet_maths.h"

namespace Platform::Physics {
namespace {

/// A leaf is this much larger than its collider, so that small moves leave the tree as it is.
constexpr float LEAF_MARGIN = 0.1f;

btDbvtVolume VolumeOf(const BoundingBox& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

const ColliderProxy& ProxyOf(const btDbvtNode& leaf) { return *static_cast<const ColliderProxy*>(leaf.data); }

/// Goes down the tree along a ray, nearer branches first.
class CastDescent {
public:
    CastDescent(const Ray& ray, Vector3 halfSize, float reach, ColliderTree::CastVisitor visit)
        : frontCorner(ray.origin + halfSize), backCorner(ray.origin - halfSize), reach(reach), visit(visit) {
        constexpr float PARALLEL = 1e-20f;
        for (int axis = 0; axis < 3; ++axis) {
            slowness[axis] = 1 / (std::abs(ray.direction[axis]) < PARALLEL ? PARALLEL : ray.direction[axis]);
        }
    }

    /// Infinite for a miss.
    float DistanceTo(const btDbvtNode& node) const {
        // Taking off the front corner widens the node by `halfSize`, so the moving box can be cast
        // as a point. Heading along +x from 0 with half size 1, a node from 5 to 7 is entered at 4
        // and left at 8.
        const Vector3 toMin = (FromBullet(node.volume.Mins()) - frontCorner) * slowness;
        const Vector3 toMax = (FromBullet(node.volume.Maxs()) - backCorner) * slowness;
        const float enter = std::max(Largest(glm::min(toMin, toMax)), 0.0f);
        return enter <= Smallest(glm::max(toMin, toMax)) ? enter : INFINITE;
    }

    void Enter(const btDbvtNode& node, float distance) {
        // Tested on entry because a visit to the nearer child may have shortened `reach` since
        // this distance was measured.
        if (distance == INFINITE || distance > reach) return;
        if (node.isleaf()) return visit(ProxyOf(node), reach);
        const float distances[] = {DistanceTo(*node.childs[0]), DistanceTo(*node.childs[1])};
        const int nearer = distances[1] < distances[0];
        for (const int child : {nearer, 1 - nearer}) Enter(*node.childs[child], distances[child]);
    }

private:
    Vector3 frontCorner, backCorner, slowness;
    float reach;
    ColliderTree::CastVisitor visit;
};

}  // namespace

void ColliderTree::Place(ColliderProxy& proxy) {
    btDbvtNode*& leaf = proxy.*leafOf;
    btDbvtVolume roomy = VolumeOf(proxy.bounds.Grown(LEAF_MARGIN));
    if (!leaf) {
        added.Add(leaf, roomy, &proxy);
    } else if (!leaf->volume.Contain(VolumeOf(proxy.bounds))) {
        added.Move(leaf, roomy);
    }
}

void ColliderTree::Remove(ColliderProxy& proxy) { added.Remove(proxy.*leafOf); }

void ColliderTree::Rebalance() { added.Plant(); }

void ColliderTree::ForEachIn(const BoundingBox& bounds, FunctionRef<void(const ColliderProxy&)> visit) const {
    added.ForEachIn(VolumeOf(bounds), [&](const btDbvtNode& leaf) { visit(ProxyOf(leaf)); });
}

void ColliderTree::ForEachAlong(const Ray& ray, Vector3 halfSize, float reach, CastVisitor visit) const {
    CastDescent descent(ray, halfSize, reach, visit);
    if (tree.m_root) descent.Enter(*tree.m_root, descent.DistanceTo(*tree.m_root));
    added.ForEachWaiting([&](const btDbvtNode& leaf) { descent.Enter(leaf, descent.DistanceTo(leaf)); });
}

std::optional<Obstacle> ColliderTree::Sweep(const Capsule& probe, Vector3 direction, float reach, Test wanted) const {
    std::optional<Obstacle> first;
    const auto test = [&](const ColliderProxy& proxy, float& left) {
        // Each sweep gets the best distance so far as its reach, so a hit can replace the last one
        // without a comparison. After a hit at 6, nodes entered beyond 6 are skipped.
        const std::optional<Approach> hit = wanted(proxy) ? proxy.Sweep(probe, direction, left) : std::nullopt;
        if (!hit) return;
        first = {&proxy, *hit};
        left = hit->distance;
    };
    ForEachAlong({probe.Center(), direction}, probe.GetBounds().Size() / 2.0f, reach, test);
    return first;
}

}  // namespace Platform::Physics
