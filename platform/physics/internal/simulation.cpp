#include "platform/physics/internal/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <span>

#include "platform/content/project_settings.h"
#include "platform/physics/internal/bullet_maths.h"
#include "platform/physics/internal/ground_contacts.h"
#include "platform/physics/internal/leaf_batch.h"

namespace Platform::Physics {
namespace {

constexpr int SOLVER_ITERATIONS = 16;
/// The solver makes more when these run out.
constexpr int POOLED_CONTACTS = 512;
constexpr float WAKING_MARGIN = 0.05f;

bool IsDynamic(const btBroadphaseProxy& handle) {
    return !static_cast<const btCollisionObject*>(handle.m_clientObject)->isStaticOrKinematicObject();
}

struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && (IsDynamic(*a) || IsDynamic(*b));
    }
};

struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        const Body *first = Body::Of(*a), *second = Body::Of(*b);
        if (first && second && std::ranges::count(first->ignored, second->serial)) return false;
        return btCollisionDispatcher::needsCollision(a, b);
    }
};

struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* handle) override {
        static_cast<btCollisionObject*>(handle->m_clientObject)->activate();
        return true;
    }
};

/// Keeps scenery in the fixed tree from the start, where it is never paired with other scenery: many colliders that
/// overlap where they stand would otherwise be paired off with each other, each pair only to be refused. New scenery
/// waits beside the tree until `PlantScenery`.
struct Broadphase final : btDbvtBroadphase {
    using Handle = btDbvtProxy;

    Broadphase() : added(m_sets[FIXED_SET]) {}

    /// As the stock tree makes one, less the search for what it overlaps.
    Handle* EnterScenery(const BoundingBox& bounds, btCollisionObject& object, int group, int mask,
                         std::span<Body* const> bodies) {
        auto* handle = new (btAlignedAlloc(sizeof(Handle), 16))
            Handle(ToBullet(bounds.min), ToBullet(bounds.max), &object, group, mask);
        handle->m_uniqueId = ++m_gid;
        handle->stage = STAGECOUNT;
        List(*handle);
        added.Add(handle->leaf, btDbvtVolume::FromMM(handle->m_aabbMin, handle->m_aabbMax), handle);
        MeetBodies(*handle, bodies);
        return handle;
    }

    void MoveScenery(Handle& handle, const BoundingBox& bounds, std::span<Body* const> bodies) {
        handle.m_aabbMin = ToBullet(bounds.min);
        handle.m_aabbMax = ToBullet(bounds.max);
        added.Move(handle.leaf, btDbvtVolume::FromMM(handle.m_aabbMin, handle.m_aabbMax));
        // Pairs that it has left are dropped in the next clean-up.
        m_needcleanup = true;
        MeetBodies(handle, bodies);
    }

    /// New scenery goes in as new colliders go into the collider trees. The stock tree's way, tidying a little each
    /// step, would put back overlapping leaves one by one, and pile them into one branch again.
    void PlantScenery() { added.Plant(); }

    void ForEachSceneryIn(const btDbvtVolume& bounds, FunctionRef<void(const ColliderProxy&)> visit) const {
        const auto visitLeaf = [&](const btDbvtNode& leaf) {
            const auto& object =
                *static_cast<const btCollisionObject*>(static_cast<Handle*>(leaf.data)->m_clientObject);
            visit(*static_cast<const ColliderProxy*>(object.getUserPointer()));
        };
        added.ForEachIn(bounds, visitLeaf);
    }

    /// Activates the bodies that may be near `bounds`, and spares the scenery there, which cannot wake.
    static void WakeBodiesAround(const btDbvtVolume& bounds, std::span<Body* const> bodies) {
        for (Body* body : bodies) {
            const auto* handle = static_cast<const Handle*>(body->solver.getBroadphaseHandle());
            if (handle && Intersect(handle->leaf->volume, bounds)) body->solver.activate();
        }
    }

private:
    /// As the stock tree pairs a new proxy with those that it overlaps, but only with bodies.
    void MeetBodies(Handle& scenery, std::span<Body* const> bodies) {
        for (Body* body : bodies) {
            auto* handle = static_cast<Handle*>(body->solver.getBroadphaseHandle());
            if (!handle || !Intersect(handle->leaf->volume, scenery.leaf->volume)) continue;
            m_paircache->addOverlappingPair(&scenery, handle);
            ++m_newpairs;
        }
    }

    LeafBatch added;

    void List(Handle& handle) {
        Handle*& first = m_stageRoots[handle.stage];
        handle.links[0] = nullptr;
        handle.links[1] = first;
        if (first) first->links[0] = &handle;
        first = &handle;
    }
};

struct OverlapFinder final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        found |= point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
    return pools;
}

const ColliderProxy& ColliderAt(const btCollisionObject& object, Vector3 point) {
    const Body* body = Body::Of(object);
    return body ? *body->SolidNearest(point) : *static_cast<const ColliderProxy*>(object.getUserPointer());
}

Vector3 VelocityBeforeStep(const btCollisionObject& object) {
    const Body* body = Body::Of(object);
    return body ? body->VelocityBeforeStep() : Vector3();
}

}  // namespace

struct Simulation::Solver {
    Solver() {
        // Each body applies its own gravity.
        world.setGravity({0, 0, 0});
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    bool Overlap(btCollisionObject& a, btCollisionObject& b) {
        OverlapFinder finder;
        world.contactPairTest(&a, &b, finder);
        return finder.found;
    }

    LayerFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    Dispatcher dispatcher{&configuration};
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

Simulation::Simulation() : solver(std::make_unique<Solver>()), gravity(ProjectSettings::Current().gravity) {}

Simulation::~Simulation() = default;

void Simulation::SetGravity(Vector3 newGravity) {
    if (std::exchange(gravity, newGravity) == newGravity) return;
    for (Body* body : dynamicBodies) body->Wake();
}

void Simulation::WakeAround(const btBroadphaseProxy& handle) {
    if (dynamicBodies.empty()) return;
    const btVector3 margin = ToBullet(Vector3(WAKING_MARGIN));
    const btVector3 min = handle.m_aabbMin - margin, max = handle.m_aabbMax + margin;
    // Scenery may stand among much more scenery than there are bodies; a body that goes seldom does.
    if (Body::Of(*static_cast<const btCollisionObject*>(handle.m_clientObject))) {
        Waker waker;
        solver->broadphase.aabbTest(min, max, waker);
    } else {
        Broadphase::WakeBodiesAround(btDbvtVolume::FromMM(min, max), bodies);
    }
}

// Scenery is entered in the broad phase alone. The solver walks its own list of objects several times a step, and what
// stands still must cost nothing.
void Simulation::UpdateScenery(ColliderProxy& collider) {
    auto& [object, shape] = collider.scenery;
    const bool wanted = collider.IsSolid() && !collider.body;
    const int group = int(1u << collider.layer);

    btBroadphaseProxy* handle = object.getBroadphaseHandle();
    if (handle) WakeAround(*handle);
    if (handle && (!wanted || shape != collider.shape || handle->m_collisionFilterGroup != group)) {
        solver->broadphase.PlantScenery();
        solver->broadphase.destroyProxy(std::exchange(handle, nullptr), &solver->dispatcher);
        object.setBroadphaseHandle(nullptr);
    }
    shape = wanted ? collider.shape : nullptr;
    if (!wanted) return;

    const BoundingBox bounds = collider.bounds.Grown(gContactBreakingThreshold);
    object.setWorldTransform(ToBullet(collider.pose));
    if (handle) {
        solver->broadphase.MoveScenery(*static_cast<Broadphase::Handle*>(handle), bounds, bodies);
    } else {
        object.setCollisionShape(&shape->ForSolver());
        object.setUserPointer(&collider);
        object.setFriction(SURFACE_FRICTION);
        object.forceActivationState(ISLAND_SLEEPING);
        if (shape->ForSolver().isConcave()) PushOutOfGroundUpward(object);
        handle = solver->broadphase.EnterScenery(bounds, object, group, int(collider.meets.bits), bodies);
        object.setBroadphaseHandle(handle);
    }
    WakeAround(*handle);
}

void Simulation::ForEachSceneryIn(const BoundingBox& bounds, FunctionRef<void(const ColliderProxy&)> visit) const {
    solver->broadphase.ForEachSceneryIn(btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)), visit);
}

void Simulation::Enter(Body& body) {
    if (body.solver.isInWorld()) return;
    solver->world.addRigidBody(&body.solver, int(body.layers.bits), int(body.meets.bits));
}

void Simulation::Leave(Body& body) {
    if (!body.solver.isInWorld()) return;
    for (Link* link : links) {
        if (link->IsTiedTo(body)) link->Untie(solver->world);
    }
    if (body.IsSolid()) WakeAround(*body.solver.getBroadphaseHandle());
    solver->world.removeRigidBody(&body.solver);
}

void Simulation::Remove(Body& body) {
    Leave(body);
    std::erase(bodies, &body);
    std::erase(dynamicBodies, &body);
}

void Simulation::Refresh(Body& body) {
    if (!body.IsStale()) {
        if (body.IsDynamic()) body.FollowTransform();
        return;
    }
    Leave(body);
    body.Rebuild();
    // The bones of a character that is on its feet are neither, and the solver is spared them.
    if (body.IsDynamic() || body.IsSolid()) Enter(body);
    unsorted = untied = true;
}

void Simulation::Add(Link& link) {
    links.push_back(&link);
    untied = true;
}

void Simulation::Remove(Link& link) {
    link.Untie(solver->world);
    std::erase(links, &link);
}

void Simulation::Remake(Link& link) {
    link.Untie(solver->world);
    untied = true;
}

void Simulation::SortBodies() {
    dynamicBodies.clear();
    std::ranges::copy_if(bodies, std::back_inserter(dynamicBodies), &Body::IsDynamic);
    std::ranges::sort(dynamicBodies, {}, [](const Body* body) { return std::pair(body->depth, body->serial); });
}

void Simulation::TieLinks() {
    std::vector<Body*> tied;
    for (Link* link : links) {
        const auto ends = link->IsTied() ? std::nullopt : link->Ends();
        if (!ends) continue;
        for (Body* body : *ends) {
            Enter(*body);
            if (!std::ranges::count(tied, body)) tied.push_back(body);
        }
        link->Tie(solver->world, *ends->front(), *ends->back());
    }
    // Limbs that start out inside each other, as an arm may in a chest, would push at each other for ever.
    for (std::size_t i = 0; i < tied.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            Body &a = *tied[i], &b = *tied[j];
            if (!a.IsSolid() || !b.IsSolid() || !solver->Overlap(a.solver, b.solver)) continue;
            a.ignored.push_back(b.serial);
            b.ignored.push_back(a.serial);
        }
    }
}

void Simulation::Step(float seconds, const ColliderTree& colliders, TouchLog& contacts) {
    solver->broadphase.PlantScenery();
    for (Body* body : bodies) Refresh(*body);
    if (std::exchange(unsorted, false)) SortBodies();
    if (std::exchange(untied, false)) TieLinks();

    for (Body* body : bodies) {
        if (body->solver.isInWorld()) body->BeforeStep(seconds, gravity);
    }
    for (Link* link : links) link->BeforeStep(seconds);
    solver->world.stepSimulation(seconds, /*maxSubSteps=*/0);
    // The solver found its contacts where the step began, and the colliders are still there.
    ReportContacts(contacts);
    for (Body* body : dynamicBodies) body->AfterStep(colliders);
    Show(1);
}

void Simulation::Interpolate(float progress) {
    if (std::ranges::none_of(dynamicBodies, [](const Body* body) { return body->owner->interpolate; })) return;
    for (Body* body : dynamicBodies) body->FollowTransform();
    Show(progress);
}

void Simulation::Show(float progress) {
    for (Body* body : dynamicBodies) {
        if (!body->owner->IsKinematic()) body->Show(progress);
    }
    for (Body* body : dynamicBodies) body->NoteShown();
}

void Simulation::ReportContacts(TouchLog& contacts) const {
    for (int i = 0; i < solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *solver->dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const btCollisionObject &a = *manifold.getBody0(), &b = *manifold.getBody1();
        const btManifoldPoint& first = manifold.getContactPoint(0);
        const Vector3 point = FromBullet(first.getPositionWorldOnB());
        contacts.Add({ColliderAt(a, point), ColliderAt(b, point), point, FromBullet(first.m_normalWorldOnB),
                      VelocityBeforeStep(b) - VelocityBeforeStep(a)});
    }
}

}  // namespace Platform::Physics
