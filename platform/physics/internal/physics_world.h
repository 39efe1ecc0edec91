#pragma once

#include "platform/physics/internal/simulation.h"

namespace Platform::Physics {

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

    void Step(float seconds);

    Simulation simulation;

private:
    void FindVolumeTouches();

    ColliderTree tree;
    std::vector<ColliderProxy*> stale, changedSinceStep;
    TouchLog volumes{TouchLog::Kind::Volume}, contacts{TouchLog::Kind::Contact};
    std::int64_t lastSerial = 0;
};

}  // namespace Platform::Physics
