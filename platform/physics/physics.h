#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/object/layers.h"
#include "platform/physics/collider.h"

namespace Platform {

/// Whether a query sees trigger colliders. `UseGlobal` is the project's `queriesHitTriggers`.
enum class TriggerRule { UseGlobal, Ignore, Collide };

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = DEFAULT_RAY_LAYERS;
    TriggerRule triggers = TriggerRule::UseGlobal;
};

/// Where a cast met a collider.
struct CastHit {
    Ref<Collider> collider;
    Vector3 point, normal;
    /// How far the ray, or the sphere's centre, had gone.
    float distance = 0;
};

/// Questions about the colliders in the world.
///
/// A query sees each collider where it is now, even if it has only just been moved or switched on. A direction need not
/// be of unit length; a zero one, or anything that is not a number, finds nothing. Those that fill a buffer give the
/// count, and allocate nothing.
namespace Physics {

/// A ray does not hit a collider that it starts inside.
std::optional<CastHit> Raycast(const Ray& ray, float maxDistance = INFINITE, QueryFilter filter = {});
std::optional<CastHit> Linecast(Vector3 from, Vector3 to, QueryFilter filter = {});
/// A collider that the sphere starts in is hit at distance 0, with a zero point.
std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance = INFINITE, QueryFilter filter = {});

// One hit for each collider, nearest first. Those that do not fit are the farthest.
int RaycastAll(const Ray& ray, std::span<CastHit> hits, float maxDistance = INFINITE, QueryFilter filter = {});
int SphereCastAll(const Ray& ray, float radius, std::span<CastHit> hits, float maxDistance = INFINITE,
                  QueryFilter filter = {});

// In the order the colliders were made. A capsule is given by the centres of its two ends.
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {});
int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter = {});
int OverlapCapsule(Vector3 from, Vector3 to, float radius, std::span<Ref<Collider>> found, QueryFilter filter = {});

/// It starts as the project's.
Vector3 Gravity();
void SetGravity(Vector3 gravity);

}  // namespace Physics
}  // namespace Platform
