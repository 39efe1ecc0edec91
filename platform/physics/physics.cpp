/*
 * Answers ray, sphere and capsule queries from the collider tree, and passes gravity to and from
 * the simulation. The casts all end in `SphereCastAll`: a ray is a sphere of radius 0, and a
 * single hit is a buffer of one. The overlap queries share `ForEachOverlap`. Results are put in
 * order here, by `Ranking` or by a sort, so they do not depend on the order in which the tree
 * visits colliders.
 */
#include "platform/physics/physics.h"

#include "platform/base/log.h"
#include "platform/content/project_settings.h"
#include "platform/physics/internal/physics_world.h"

namespace Platform::Physics {
namespace {

/// Keeps the first few of what it is offered, in order, in a buffer of the caller's.
template <class T, bool (*COMES_BEFORE)(const T&, const T&)>
struct Ranking {
    std::span<T> buffer;
    std::size_t count = 0;

    bool IsFull() const { return count == buffer.size(); }

    // One step of an insertion sort that drops what falls off the end. With a buffer of two
    // holding 3 and 7, offering 5 moves 7 out, since place 2 is past the end, and leaves 3 and 5.
    // An entry that comes after those in a full buffer is not stored.
    void Offer(const T& entry) {
        std::size_t place = count;
        for (; place > 0 && COMES_BEFORE(entry, buffer[place - 1]); --place) {
            if (place < buffer.size()) buffer[place] = buffer[place - 1];
        }
        if (place < buffer.size()) buffer[place] = entry;
        if (!IsFull()) ++count;
    }
};

bool MadeEarlier(const Ref<Collider>& a, const Ref<Collider>& b) { return a->InstanceId() < b->InstanceId(); }

bool Nearer(const CastHit& a, const CastHit& b) {
    // Equal distances fall back on the instance id, so that ties come out in a fixed order.
    return a.distance != b.distance ? a.distance < b.distance : MadeEarlier(a.collider, b.collider);
}

bool Sees(QueryFilter filter, const ColliderProxy& proxy) {
    if (!filter.layers.Has(proxy.layer)) return false;
    if (!proxy.isTrigger || filter.triggers == TriggerRule::Collide) return true;
    return filter.triggers == TriggerRule::UseGlobal && ProjectSettings::Current().queriesHitTriggers;
}

std::optional<Approach> CastAt(const ColliderProxy& proxy, const Ray& ray, float radius, float reach) {
    if (radius == 0) return proxy.CastRay(ray, reach);
    const Capsule sphere{ray.origin, ray.origin, radius};
    // Tested before the sweep, because a sphere that starts inside has no surface ahead to meet.
    // The normal then just faces back along the cast, and the distance stays 0.
    if (proxy.Overlaps(sphere)) return Approach{.normal = -ray.direction};
    return proxy.Sweep(sphere, ray.direction, reach);
}

void ForEachOverlap(const Capsule& capsule, QueryFilter filter, FunctionRef<void(Ref<Collider>)> visit) {
    // Written as `!(radius >= 0)` so that a radius that is not a number is refused along with a
    // negative one.
    if (!IsFinite(capsule.from) || !IsFinite(capsule.to) || !(capsule.radius >= 0)) return;
    PhysicsWorld::Current().Colliders().ForEachIn(capsule.GetBounds(), [&](const ColliderProxy& proxy) {
        if (Sees(filter, proxy) && proxy.Overlaps(capsule)) visit(proxy.collider);
    });
}

}  // namespace

int SphereCastAll(const Ray& given, float radius, std::span<CastHit> hits, float maxDistance, QueryFilter filter) {
    const Ray ray{given.origin, Normalized(given.direction)};
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || IsZero(ray.direction)) return 0;
    // The distance may be infinite, but the radius may not. An empty buffer must stop here, as
    // `hits.back()` below needs an entry.
    if (!std::isfinite(radius) || radius < 0 || !(maxDistance >= 0) || hits.empty()) return 0;

    Ranking<CastHit, Nearer> nearest{hits};
    const auto test = [&](const ColliderProxy& proxy, float& reach) {
        const std::optional<Approach> hit = Sees(filter, proxy) ? CastAt(proxy, ray, radius, reach) : std::nullopt;
        if (!hit) return;
        nearest.Offer({proxy.collider, hit->point, hit->normal, hit->distance});
        // Once the buffer is full, nothing beyond its last hit can get in, so the search is cut to
        // that distance. Doing so earlier would lose hits that still have room.
        if (nearest.IsFull()) reach = hits.back().distance;
    };
    PhysicsWorld::Current().Colliders().ForEachAlong(ray, Vector3(radius), maxDistance, test);
    return int(nearest.count);
}

std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    CastHit hit;
    return SphereCastAll(ray, radius, {&hit, 1}, maxDistance, filter) ? std::optional(hit) : std::nullopt;
}

int RaycastAll(const Ray& ray, std::span<CastHit> hits, float maxDistance, QueryFilter filter) {
    return SphereCastAll(ray, 0, hits, maxDistance, filter);
}

std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    return SphereCast(ray, 0, maxDistance, filter);
}

std::optional<CastHit> Linecast(Vector3 from, Vector3 to, QueryFilter filter) {
    // The direction is made of unit length further down, so the distance has to be passed
    // separately. Two equal points give a zero direction, which finds nothing.
    return Raycast({from, to - from}, glm::distance(from, to), filter);
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    ForEachOverlap({center, center, radius}, filter, [&](Ref<Collider> collider) { found.push_back(collider); });
    std::ranges::sort(found, MadeEarlier);
    return found;
}

int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter) {
    return OverlapCapsule(center, center, radius, found, filter);
}

int OverlapCapsule(Vector3 from, Vector3 to, float radius, std::span<Ref<Collider>> found, QueryFilter filter) {
    Ranking<Ref<Collider>, MadeEarlier> oldest{found};
    ForEachOverlap({from, to, radius}, filter, [&](Ref<Collider> collider) { oldest.Offer(collider); });
    return int(oldest.count);
}

Vector3 Gravity() { return PhysicsWorld::Current().simulation.Gravity(); }

void SetGravity(Vector3 gravity) {
    if (!IsFinite(gravity)) return Log::Error("A gravity that is not finite was refused");
    PhysicsWorld::Current().simulation.SetGravity(gravity);
}

}  // namespace Platform::Physics
