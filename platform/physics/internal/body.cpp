#include "platform/physics/internal/body.h"

#include "platform/physics/internal/bullet_maths.h"

namespace Platform::Physics {
namespace {

constexpr float LEAST_MASS = 1e-4f, MOST_MASS = 1e9f;
constexpr float TOP_SPEED = 2000, TOP_SPIN = 40;
/// A body that stays slower than this for two seconds falls asleep.
constexpr float SLEEPY_SPEED = 0.15f, SLEEPY_SPIN = 0.6f;
/// A thin limb turns so easily about its length that the solver would make it shiver.
constexpr float LEAST_INERTIA_SHARE = 0.3f;
/// That of a solid ball one unit across, for a body that has no shape.
constexpr float SHAPELESS_INERTIA = 0.1f;
/// The ball that stands in for a fast body, as a share of its thickness. It fits well inside, so the body that it stops
/// is in contact at the next step.
constexpr float CORE_SHARE = 0.4f;
/// A fast body is stopped only by what moves at less than this share of its speed.
constexpr float SLOW_SHARE = 0.25f;
constexpr float SEEN_GAP = 1e-3f;

}  // namespace

Body* Body::Of(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? static_cast<Body*>(object.getUserPointer()) : nullptr;
}

Body::Body(Rigidbody& owner) : owner(owner), solver(1, nullptr, nullptr) {
    solver.setUserPointer(this);
    solver.setFriction(SURFACE_FRICTION);
    solver.setSleepingThresholds(SLEEPY_SPEED, SLEEPY_SPIN);
    pose = previous = shown = Pose::Of(owner.GetTransform());
}

void Body::Attach(ColliderProxy& collider) {
    colliders.push_back(&collider);
    stale = true;
}

void Body::Detach(ColliderProxy& collider) {
    // A body that goes lets go of its colliders from the last.
    const auto found = std::find(colliders.rbegin(), colliders.rend(), &collider);
    if (found != colliders.rend()) colliders.erase(std::next(found).base());
    stale = true;
}

void Body::NoticeMove(const ColliderProxy& collider) {
    if (stale || collider.part >= parts.size() || parts[collider.part].collider != &collider) return;
    const Part* part = &parts[collider.part];
    const Pose inBody = Pose::Of(owner->GetTransform()).ToLocal(collider.pose);
    stale = Differ(inBody.position, part->inBody.position) || Differ(inBody.rotation, part->inBody.rotation);
}

void Body::Rebuild() {
    // Only a body that stays dynamic knows better than its transform where it is.
    if (IsDynamic() && !owner->IsKinematic()) {
        FollowTransform();
    } else {
        pose = previous = shown = Pose::Of(owner->GetTransform());
    }
    depth = 0;
    for (Ref<SceneObject> above = owner->Owner().Parent(); above; above = above->Parent()) ++depth;

    GatherParts();
    shape = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false, int(parts.size()));
    for (const Part& part : parts) {
        shape->addChildShape(ToBullet(Pose{part.inBody.position - localCenterOfMass, part.inBody.rotation}),
                             owner->IsKinematic() ? &part.shape->ForSolver() : &part.shape->ForDynamicBody());
    }
    solver.setCollisionShape(shape.get());
    SetMassProperties();
    MoveSolverBody();
    solver.forceActivationState(ACTIVE_TAG);
    solver.setDeactivationTime(0);
    ignored.clear();
    stale = false;
}

void Body::GatherParts() {
    const Pose frame = Pose::Of(owner->GetTransform());
    parts.clear();
    layers = meets = {};
    Vector3 moment;
    float volume = 0;
    for (ColliderProxy* collider : colliders) {
        if (!collider->IsSolid()) continue;
        collider->part = parts.size();
        const Part& part = parts.emplace_back(Part{collider, collider->shape, frame.ToLocal(collider->pose)});
        const Vector3 size = part.shape->bounds.Size();
        moment += part.inBody.ToWorld(part.shape->bounds.Center()) * (size.x * size.y * size.z);
        volume += size.x * size.y * size.z;
        layers.bits |= 1u << collider->layer;
        meets = meets | collider->meets;
    }
    localCenterOfMass = moment * DivideOr(1, volume, 0);
}

void Body::SetMassProperties() {
    if (owner->IsKinematic()) {
        solver.setMassProps(0, {0, 0, 0});
        solver.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        return;
    }
    mass = Clamp(owner->Mass(), LEAST_MASS, MOST_MASS);
    btVector3 inertia = ToBullet(Vector3(mass * SHAPELESS_INERTIA));
    if (IsSolid()) shape->calculateLocalInertia(mass, inertia);
    inertia.setMax(ToBullet(Vector3(Largest(FromBullet(inertia)) * LEAST_INERTIA_SHARE)));
    solver.setCollisionFlags(0);
    solver.setMassProps(mass, inertia);
}

void Body::MoveSolverBody() {
    const btTransform transform = ToBullet(Pose{CenterOfMass(), pose.rotation});
    solver.setWorldTransform(transform);
    solver.setInterpolationWorldTransform(transform);
    solver.updateInertiaTensor();
}

const ColliderProxy* Body::SolidNearest(Vector3 point) const {
    const auto gap = [&](const Part& part) { return part.collider->GapTo({point, point}, INFINITE).distance; };
    return parts.empty() ? nullptr : std::ranges::min_element(parts, {}, gap)->collider;
}

Vector3 Body::ClosestPoint(Vector3 point) const {
    const ColliderProxy* nearest = SolidNearest(point);
    return nearest ? nearest->collider->ClosestPoint(point) : CenterOfMass();
}

Vector3 Body::Velocity() const { return FromBullet(solver.getLinearVelocity()); }

Vector3 Body::AngularVelocity() const { return FromBullet(solver.getAngularVelocity()); }

void Body::SetVelocities(Vector3 linear, Vector3 angular) {
    if (linear == Velocity() && angular == AngularVelocity()) return;
    solver.setLinearVelocity(ToBullet(ClampLength(linear, TOP_SPEED)));
    solver.setAngularVelocity(ToBullet(ClampLength(angular, TOP_SPIN)));
    if (IsSleeping()) Wake();
}

void Body::Push(Vector3 force, Vector3 point, ForceMode mode) {
    if (IsZero(force)) return;
    if (mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration) force *= mass;
    const Vector3 linear = force / mass;
    const Vector3 angular =
        FromBullet(solver.getInvInertiaTensorWorld() * ToBullet(glm::cross(point - CenterOfMass(), force)));
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
        SetVelocities(Velocity() + linear, AngularVelocity() + angular);
    } else {
        acceleration += linear;
        angularAcceleration += angular;
    }
    Wake();
}

void Body::Halt() {
    SetVelocities({}, {});
    acceleration = angularAcceleration = {};
}

void Body::FollowTransform() {
    const Pose now = Pose::Of(owner->GetTransform());
    if (now == shown) return;
    // Each by itself: turning an interpolated body must not set it back to where it is shown.
    const bool moved = Differ(now.position, shown.position), turned = Differ(now.rotation, shown.rotation);
    if (moved) pose.position = previous.position = shown.position = now.position;
    if (turned) pose.rotation = previous.rotation = shown.rotation = now.rotation;
    if (!moved && !turned) return;
    MoveSolverBody();
    Wake();
}

void Body::BeforeStep(float seconds, Vector3 gravity) {
    previous = pose;
    if (!IsDynamic()) {
        // The solver takes a kinematic body's velocity from how far it has come, and lets it wake what it touches.
        pose = Pose::Of(owner->GetTransform());
        solver.forceActivationState(pose == previous ? ISLAND_SLEEPING : ACTIVE_TAG);
        solver.setDeactivationTime(0);
        solver.setWorldTransform(ToBullet(Pose{CenterOfMass(), pose.rotation}));
        solver.setLinearVelocity({0, 0, 0});
        solver.setAngularVelocity({0, 0, 0});
        return;
    }
    if (std::exchange(hadGravity, owner->useGravity) != owner->useGravity) Wake();
    velocityBeforeStep = Velocity();
    if (IsSleeping()) return;

    if (owner->useGravity) acceleration += gravity;
    const auto kept = [seconds](float drag) { return 1 / (1 + std::max(0.0f, drag) * seconds); };
    SetVelocities((Velocity() + std::exchange(acceleration, {}) * seconds) * kept(owner->drag),
                  (AngularVelocity() + std::exchange(angularAcceleration, {}) * seconds) * kept(owner->angularDrag));
}

void Body::AfterStep(const ColliderTree& tree) {
    if (IsSleeping()) return;
    const Pose atCenter = FromBullet(solver.getWorldTransform());
    pose = {atCenter.ToWorld(-localCenterOfMass), atCenter.rotation};
    if (IsSolid()) StopShortOfObstacles(tree);
}

/// The solver sees only where a step ends, which for a fast body may be beyond a wall.
void Body::StopShortOfObstacles(const ColliderTree& tree) {
    const Part& part = parts.front();
    const Vector3 core = part.inBody.ToWorld(part.shape->bounds.Center());
    const Vector3 start = previous.ToWorld(core), way = pose.ToWorld(core) - start;
    const float radius = Smallest(part.shape->bounds.Size()) * CORE_SHARE, length = glm::length(way);
    if (length <= radius) return;

    const Capsule ball{start, start, radius};
    const float slow = glm::length(Velocity()) * SLOW_SHARE;
    const auto obstacle = tree.Sweep(ball, way / length, length, [&](const ColliderProxy& other) {
        if (!other.blocks || other.body == this || !meets.Has(other.layer)) return false;
        if (other.body && other.body->IsDynamic() && glm::length(other.body->Velocity()) > slow) return false;
        if (other.body && !solver.checkCollideWith(&other.body->solver)) return false;
        // What it is already up against, the solver has seen.
        return other.GapTo(ball, SEEN_GAP).distance > SEEN_GAP;
    });
    if (!obstacle) return;
    pose.position -= way * (1 - obstacle->hit.distance / length);
    MoveSolverBody();
}

void Body::Show(float progress) {
    Transform& transform = owner->GetTransform();
    if (IsSleeping() && Pose::Of(transform) == shown) return;
    if (owner->interpolate && progress < 1) {
        transform.SetPose(Lerp(previous.position, pose.position, progress),
                          Lerp(previous.rotation, pose.rotation, progress));
    } else {
        transform.SetPose(pose.position, pose.rotation);
    }
}

void Body::NoteShown() { shown = Pose::Of(owner->GetTransform()); }

}  // namespace Platform::Physics
