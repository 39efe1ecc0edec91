#pragma once

#include "platform/physics/internal/link.h"
#include "platform/physics/internal/touches.h"

namespace Platform::Physics {

/// Runs the solver over bodies, joints and scenery. It calls no game code.
class Simulation {
public:
    Simulation();
    ~Simulation();

    Vector3 Gravity() const { return gravity; }
    void SetGravity(Vector3 newGravity);

    /// Scenery is a solid collider without a body. This adds, moves or removes it, whichever is due.
    void UpdateScenery(ColliderProxy& collider);
    /// The scenery whose bounds, grown a little, meet `bounds`, as it was entered.
    void ForEachSceneryIn(const BoundingBox& bounds, FunctionRef<void(const ColliderProxy&)> visit) const;

    void Add(Body& body) { bodies.push_back(&body); }
    void Remove(Body& body);
    /// Its colliders must be up to date.
    void Refresh(Body& body);

    void Add(Link& link);
    void Remove(Link& link);
    void Remake(Link& link);

    /// Leaves the bodies' transforms where the step ends.
    void Step(float seconds, const ColliderTree& colliders, TouchLog& contacts);
    void Interpolate(float progress);

private:
    struct Solver;

    void Enter(Body& body);
    void Leave(Body& body);
    void WakeAround(const btBroadphaseProxy& handle);
    void SortBodies();
    void TieLinks();
    void Show(float progress);
    void ReportContacts(TouchLog& contacts) const;

    std::unique_ptr<Solver> solver;
    Vector3 gravity;
    std::vector<Body*> bodies;
    /// Those of them that are dynamic, parents first.
    std::vector<Body*> dynamicBodies;
    std::vector<Link*> links;
    /// Set when the order of the bodies, or which links can hold, may have changed.
    bool unsorted = false, untied = false;
};

}  // namespace Platform::Physics
