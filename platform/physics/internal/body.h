#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/internal/collider_tree.h"
#include "platform/physics/rigidbody.h"

namespace Platform::Physics {

/// How well every surface grips. The solver multiplies those of the two that touch.
inline constexpr float SURFACE_FRICTION = 0.8f;

/// The solver's side of a `Rigidbody` that is switched on.
class Body {
public:
    /// Null for one that is missing or switched off.
    static Body* Of(Ref<Rigidbody> rigidbody) { return rigidbody ? rigidbody->body.get() : nullptr; }
    /// Null for scenery.
    static Body* Of(const btCollisionObject& object);

    explicit Body(Rigidbody& owner);

    // What it is made of

    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    /// A collider that has moved within the body changes its shape.
    void NoticeMove(const ColliderProxy& collider);
    void Invalidate() { stale = true; }
    bool IsStale() const { return stale; }
    /// Works out its shape and mass afresh. It must be out of the solver's world.
    void Rebuild();

    const std::vector<ColliderProxy*>& Colliders() const { return colliders; }
    bool IsDynamic() const { return !solver.isKinematicObject(); }
    bool IsSolid() const { return !parts.empty(); }
    const ColliderProxy* SolidNearest(Vector3 point) const;
    Vector3 ClosestPoint(Vector3 point) const;
    Vector3 CenterOfMass() const { return pose.ToWorld(localCenterOfMass); }
    Vector3 LocalCenterOfMass() const { return localCenterOfMass; }

    // Motion

    Vector3 Velocity() const;
    Vector3 AngularVelocity() const;
    Vector3 VelocityBeforeStep() const { return IsDynamic() ? velocityBeforeStep : Velocity(); }
    void SetVelocities(Vector3 linear, Vector3 angular);
    void Push(Vector3 force, Vector3 point, ForceMode mode);
    void Halt();
    void Wake() { solver.activate(); }
    bool IsSleeping() const { return !solver.isActive(); }

    // The step

    /// Goes to where game code has put a dynamic body's transform, if it has.
    void FollowTransform();
    void BeforeStep(float seconds, Vector3 gravity);
    void AfterStep(const ColliderTree& tree);
    /// Moves its transform. That of a parent must come first, and `NoteShown` after them all.
    void Show(float progress);
    void NoteShown();

    const Ref<Rigidbody> owner;
    btRigidBody solver;
    /// Given out in order.
    std::int64_t serial = 0;
    /// Those of its colliders, and those that any of them meets.
    LayerMask layers, meets;
    /// How many objects are above its own.
    int depth = 0;
    /// The serials of bodies that it passes through.
    std::vector<std::int64_t> ignored;

private:
    /// A solid collider as it was built in.
    struct Part {
        const ColliderProxy* collider;
        std::shared_ptr<Shape> shape;
        Pose inBody;
    };

    void GatherParts();
    void SetMassProperties();
    void MoveSolverBody();
    void StopShortOfObstacles(const ColliderTree& tree);

    std::vector<ColliderProxy*> colliders;
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> shape;
    bool stale = true;
    float mass = 1;
    Vector3 localCenterOfMass;

    /// Its object's pose: after the last step, before it, and as we last left the transform.
    Pose pose, previous, shown;
    Vector3 acceleration, angularAcceleration, velocityBeforeStep;
    bool hadGravity = true;
};

}  // namespace Platform::Physics
