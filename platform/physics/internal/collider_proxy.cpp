/*
 * Keeps a copy of what a collider last looked like and answers gap, ray and sweep queries from it.
 * A change only sets bits in `stale` and, while the proxy is enabled, asks the world for a later
 * refresh; `Refresh` then reads the collider again and clears them. Queries go into the shape's
 * own space and their results come back to the world. They use `shape` unchecked, so a proxy
 * without one must not be asked.
 */
#include "platform/physics/internal/collider_proxy.h"

#include "platform/base/log.h"
#include "platform/content/project_settings.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/internal/physics_world.h"

namespace Platform::Physics {
namespace {

/// An object that is scaled down further than this, as one that pops into view is, has no shape for the while.
constexpr float SMALLEST_SCALE = 1e-5f;
/// The part of a scale that may be rounding, which comes and goes as an object turns.
constexpr float SCALE_NOISE = 1e-4f;

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider)
    : collider(collider), isCharacter(IS_A<CharacterController>.matches(collider)) {}

void ColliderProxy::Invalidate(Staleness what) {
    stale |= what;
    if (what & ROLE) PhysicsWorld::Current().RolesChanged();
    if (IsEnabled()) PhysicsWorld::Current().RefreshLater(*this);
}

bool ColliderProxy::Refresh() {
    const Transform& transform = collider->GetTransform();
    const Vector3 newScale = transform.WorldScale();
    // The allowance is relative and per axis: at a scale of 100, a drift of up to 0.01 is ignored.
    // `scale` stays the one last built with, so slow drift still adds up to a rebuild.
    if (Largest(glm::abs(newScale - scale) - glm::abs(scale) * SCALE_NOISE) > 0) stale |= SHAPE;
    // Read only after the scale check, since a move may bring a new scale and then needs the full
    // path.
    const bool onlyPose = stale == POSE;

    if (stale & SHAPE) RefreshShape(newScale);
    if (!onlyPose) {
        layer = collider->Owner().GetLayer();
        meets = ProjectSettings::Current().LayersThatMeet(layer);
        isTrigger = collider->isTrigger;
        blocks = collider->Blocks();
        JoinBody(shape ? PhysicsWorld::Current().BodyOf(*collider) : nullptr);
    }
    stale = 0;
    if (!shape) return true;

    const Pose newPose{transform.PointToWorld(collider->center), collider->ShapeRotation()};
    // The exchange stands first so that the new pose is stored in any case. An equal pose counts
    // as no change only if nothing else was stale.
    if (std::exchange(pose, newPose) == newPose && onlyPose) return false;
    bounds = pose.ToWorld(shape->bounds);
    if (body) body->NoticeMove(*this);
    return true;
}

void ColliderProxy::RefreshShape(Vector3 newScale) {
    scale = newScale;
    shape = Smallest(glm::abs(scale)) >= SMALLEST_SCALE ? collider->MakeShape(scale) : nullptr;
    // An infinity or NaN in any component carries through to the squared length, so one test
    // covers size and centre.
    if (shape && !std::isfinite(SquaredLength(shape->bounds.Size() + collider->center * scale))) {
        Log::Error("A collider that is not finite was refused", collider->Path());
        shape = nullptr;
    }
}

void ColliderProxy::JoinBody(Body* newBody) {
    // A body that stays the same is also left and joined again.
    if (body) body->Detach(*this);
    body = newBody;
    if (body) body->Attach(*this);
}

Capsule ColliderProxy::ToLocal(const Capsule& probe) const {
    return {pose.ToLocal(probe.from), pose.ToLocal(probe.to), probe.radius};
}

Approach ColliderProxy::ToWorld(const Approach& local) const {
    // A pose has no scale, so the distance holds in both spaces.
    return {local.distance, pose.ToWorld(local.point), pose.rotation * local.normal};
}

Approach ColliderProxy::GapTo(const Capsule& probe, float within) const {
    return ToWorld(shape->GapTo(ToLocal(probe), within));
}

std::optional<Approach> ColliderProxy::CastRay(const Ray& ray, float reach) const {
    const auto hit = shape->CastRay({pose.ToLocal(ray.origin), pose.DirectionToLocal(ray.direction)}, reach);
    return hit ? std::optional(ToWorld(*hit)) : std::nullopt;
}

std::optional<Approach> ColliderProxy::Sweep(const Capsule& probe, Vector3 direction, float reach) const {
    const auto hit = shape->Sweep(ToLocal(probe), pose.DirectionToLocal(direction), reach);
    return hit ? std::optional(ToWorld(*hit)) : std::nullopt;
}

}  // namespace Platform::Physics
