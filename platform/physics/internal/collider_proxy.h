#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/object/layers.h"
#include "platform/physics/internal/shape.h"

struct btDbvtNode;

namespace Platform::Physics {

class Body;

/// What the physics world knows of one collider. It catches up with the collider only when somebody needs it to.
class ColliderProxy final : public PoseWatcher {
public:
    /// What may be out of date. The role is its layer, its body, and whether it blocks.
    enum Staleness : unsigned { POSE = 1, ROLE = 2, SHAPE = 4 };

    explicit ColliderProxy(Collider& collider);

    void Invalidate(Staleness what);
    void PoseChanged() override { Invalidate(POSE); }
    /// Reads the collider again. False when nothing had changed after all.
    bool Refresh();
    void JoinBody(Body* newBody);

    bool IsEnabled() const { return serial != 0; }
    bool IsPlaced() const { return leaf != nullptr; }
    bool IsSolid() const { return IsPlaced() && blocks; }
    bool MayMeet(const ColliderProxy& other) const { return meets.Has(other.layer); }

    // The shape's own queries, in the world.
    Approach GapTo(const Capsule& probe, float within) const;
    bool Overlaps(const Capsule& probe) const { return GapTo(probe, 0).distance <= 0; }
    bool Overlaps(const ColliderProxy& other) const { return shape->Overlaps(*other.shape, pose.ToLocal(other.pose)); }
    std::optional<Approach> CastRay(const Ray& ray, float reach) const;
    std::optional<Approach> Sweep(const Capsule& probe, Vector3 direction, float reach) const;

    const Ref<Collider> collider;
    /// Given out in order, afresh each time the collider is switched on. It is 0 while that is off.
    std::int64_t serial = 0;

    std::shared_ptr<Shape> shape;
    Pose pose;
    BoundingBox bounds;
    int layer = 0;
    LayerMask meets;
    bool isTrigger = false, blocks = false;
    Body* body = nullptr;
    /// Where it is among its body's solid parts, if it is one of them.
    std::size_t part = 0;

    /// Its place in the `ColliderTree` of all.
    btDbvtNode* leaf = nullptr;
    /// Which `TouchKind` it is, or -1 while it is not placed, and its place among the others of that kind.
    btDbvtNode* touchLeaf = nullptr;
    int touchKind = -1;
    /// Whether it is on the world's lists of those to refresh, and of those changed since the last step.
    bool awaitsRefresh = false, changed = false;
    /// Its places on those lists, while it is on them.
    std::size_t staleAt = 0, changedAt = 0;

    /// For each kind of `TouchLog`, when it last found that nobody hears of this collider's touches.
    std::array<std::uint64_t, 2> unheardAsOf{};

    /// Its place in the `Simulation`, while it is solid and has no body.
    struct Scenery {
        btCollisionObject object;
        std::shared_ptr<Shape> shape;
    } scenery;

    const bool isCharacter;

private:
    void RefreshShape(Vector3 newScale);
    Capsule ToLocal(const Capsule& probe) const;
    Approach ToWorld(const Approach& local) const;

    unsigned stale = POSE | ROLE | SHAPE;
    Vector3 scale;
};

}  // namespace Platform::Physics
