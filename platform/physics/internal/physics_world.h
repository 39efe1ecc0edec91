#pragma once

#include "platform/physics/internal/simulation.h"

namespace Platform::Physics {

/// What a collider is to the overlaps that are reported, which the physics world decides by this alone.
enum TouchKind {
    /// A volume without a body.
    BODILESS_VOLUME,
    /// A solid collider with a body, or a character controller.
    SOLID_ON_BODY,
    /// A volume with a body of its own, or a character controller that is a volume.
    VOLUME_ON_BODY,
    /// A volume whose only body is there so that it is heard, as a volume igniter adds one.
    HEARING_VOLUME,
    /// A solid collider without a body, kept by the simulation.
    SCENERY,
    TOUCH_KINDS
};

/// Keeps the query tree and the simulation in step with the scene.
///
/// Nothing is polled: a collider reports that it may have changed, and is read again by the next query or step. Every
/// order here is that in which things happened, never that of their addresses, so a run can be repeated.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();
    /// Null while nothing has had a use for physics.
    static PhysicsWorld* IfUsed();

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void RefreshLater(ColliderProxy& collider);
    void RefreshColliders();
    /// Up to date.
    const ColliderTree& Colliders();

    void Add(Body& body);
    void Remove(Body& body);
    void Refresh(Body& body);
    /// That of the `Rigidbody` a collider is part of, or null. Many colliders on one object often ask in a row.
    Body* BodyOf(const Collider& collider);
    /// Something may have changed which body a collider is part of.
    void RolesChanged() { ++roleChanges; }

    void Step(float seconds);

    Simulation simulation;

private:
    void SortForTouches(ColliderProxy& collider);
    void FindVolumeTouches();

    ColliderTree tree;
    /// By kind, so that a collider looks only among those that it can be reported with. The simulation keeps the
    /// scenery.
    std::array<ColliderTree, SCENERY> touchers{
        ColliderTree(&ColliderProxy::touchLeaf), ColliderTree(&ColliderProxy::touchLeaf),
        ColliderTree(&ColliderProxy::touchLeaf), ColliderTree(&ColliderProxy::touchLeaf)};
    /// In the order they came; one that has been switched off leaves a null.
    std::vector<ColliderProxy*> stale, changedSinceStep;
    TouchLog volumes{TouchLog::Kind::Volume}, contacts{TouchLog::Kind::Contact};
    std::int64_t lastSerial = 0;
    std::uint64_t roleChanges = 0;
    /// The last answer of `BodyOf`, good until roles change.
    struct {
        const SceneObject* owner = nullptr;
        Body* body = nullptr;
        std::uint64_t roleChanges = 0;
    } lastBody;
};

}  // namespace Platform::Physics
