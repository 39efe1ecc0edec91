#include "platform/physics/internal/geometry.h"

namespace Platform::Physics {
namespace {

constexpr float TOUCHING = 1e-4f;
/// A sweep that closes in by less than this for each unit it goes is sliding past.
constexpr float GRAZING = 1e-3f;
constexpr int MOST_ADVANCES = 32;
constexpr int BISECTIONS = 24;
/// Keeps a ray from slipping between two triangles that share an edge.
constexpr float EDGE_OVERLAP = 1e-5f;
/// The squared sine of the angle between two directions that are as good as parallel.
constexpr float PARALLEL = 1e-6f;

/// The nearest points of a probe's segment and of a shape's core.
struct Nearest {
    Vector3 onProbe, onShape;

    float SquaredDistance() const { return SquaredLength(onProbe - onShape); }
};

Nearest NearestOnSegment(const Capsule& probe, Vector3 from, Vector3 to) {
    const Vector3 u = probe.to - probe.from, v = to - from, w = probe.from - from;
    const float uu = glm::dot(u, u), vv = glm::dot(v, v), uv = glm::dot(u, v), uw = glm::dot(u, w), vw = glm::dot(v, w);
    // Start where the two lines come nearest, then let each segment answer the other.
    const float first = Clamp01(DivideOr(uv * vw - vv * uw, uu * vv - uv * uv, 0));
    const float alongShape = Clamp01(DivideOr(uv * first + vw, vv, 0));
    const float alongProbe = Clamp01(DivideOr(uv * alongShape - uw, uu, 0));
    return {probe.from + u * alongProbe, from + v * alongShape};
}

Approach GapBetween(const Nearest& nearest, float probeRadius, float shapeRadius, Vector3 fallbackNormal) {
    const Vector3 apart = nearest.onProbe - nearest.onShape;
    const Vector3 normal = IsZero(apart) ? fallbackNormal : glm::normalize(apart);
    return {glm::length(apart) - probeRadius - shapeRadius, nearest.onShape + normal * shapeRadius, normal};
}

/// For a probe whose very segment is in the box: the face through which it gets out soonest.
Approach WayOutOfBox(const Capsule& probe, Vector3 inside, Vector3 halfSize) {
    Approach best{-INFINITE};
    for (const Vector3 normal : {UP, RIGHT, -RIGHT, FORWARD, -FORWARD, -UP}) {
        const float face = glm::dot(glm::abs(normal), halfSize);
        const float gap = std::min(glm::dot(probe.from, normal), glm::dot(probe.to, normal)) - face - probe.radius;
        if (gap > best.distance) best = {gap, inside + normal * (face - glm::dot(inside, normal)), normal};
    }
    return best;
}

/// Whether `point` is straight above or below the triangle. `wound` is the normal that its winding gives.
bool Covers(const Triangle& triangle, Vector3 wound, Vector3 point) {
    for (int i = 0; i < 3; ++i) {
        if (glm::dot(glm::cross(triangle[(i + 1) % 3] - triangle[i], point - triangle[i]), wound) < 0) return false;
    }
    return true;
}

}  // namespace

BoundingBox Pose::ToWorld(const BoundingBox& local) const {
    Matrix4 matrix = glm::mat4_cast(rotation);
    matrix[3] = Vector4(position, 1);
    return local.Transformed(matrix);
}

bool Differ(Vector3 a, Vector3 b) { return SquaredLength(a - b) > 1e-7f; }

bool Differ(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    return SquaredLength(Vector3(turn.x, turn.y, turn.z)) > 1e-9f;
}

Approach GapToCapsule(const Capsule& probe, const Capsule& shape) {
    return GapBetween(NearestOnSegment(probe, shape.from, shape.to), probe.radius, shape.radius, RIGHT);
}

Approach GapToBox(const Capsule& probe, Vector3 halfSize) {
    const Vector3 along = probe.to - probe.from;
    const auto nearestAt = [&](float t) {
        const Vector3 point = probe.from + along * t;
        return Nearest{point, glm::clamp(point, -halfSize, halfSize)};
    };
    // Along the segment the distance to the box only falls and then rises.
    float low = 0, high = 1;
    for (int i = 0; i < BISECTIONS && !IsZero(along); ++i) {
        const float middle = (low + high) / 2;
        const Nearest there = nearestAt(middle);
        (glm::dot(there.onProbe - there.onShape, along) < 0 ? low : high) = middle;
    }
    const Nearest nearest = nearestAt(high);
    if (Approximately(nearest.onProbe, nearest.onShape)) return WayOutOfBox(probe, nearest.onShape, halfSize);
    return GapBetween(nearest, probe.radius, 0, UP);
}

// Two convex shapes are apart exactly when some axis parts their shadows. For boxes and triangles it is enough to try
// the faces' normals and the cross products of their edges.

bool BoxesOverlap(Vector3 a, Vector3 b, const Pose& bInA) {
    // As volumes in one place are, one often holds the other's middle.
    if (glm::all(glm::lessThanEqual(glm::abs(bInA.position), a))) return true;
    const Vector3 own[] = {RIGHT, UP, FORWARD};
    const Vector3 its[] = {bInA.rotation * RIGHT, bInA.rotation * UP, bInA.rotation * FORWARD};
    const auto parts = [&](Vector3 axis) {
        const float reachOfB = b.x * std::abs(glm::dot(axis, its[0])) + b.y * std::abs(glm::dot(axis, its[1])) +
                               b.z * std::abs(glm::dot(axis, its[2]));
        return std::abs(glm::dot(bInA.position, axis)) > glm::dot(a, glm::abs(axis)) + reachOfB;
    };
    for (int i = 0; i < 3; ++i) {
        if (parts(own[i]) || parts(its[i])) return false;
    }
    for (const Vector3 edge : own) {
        for (const Vector3 other : its) {
            // Edges that are parallel share the faces' axes.
            const Vector3 axis = glm::cross(edge, other);
            if (SquaredLength(axis) > PARALLEL && parts(axis)) return false;
        }
    }
    return true;
}

bool BoxOverlapsTriangle(Vector3 halfSize, const Triangle& triangle) {
    const auto parts = [&](Vector3 axis) {
        const float reach = glm::dot(halfSize, glm::abs(axis));
        const float a = glm::dot(triangle[0], axis), b = glm::dot(triangle[1], axis), c = glm::dot(triangle[2], axis);
        return std::min({a, b, c}) > reach || std::max({a, b, c}) < -reach;
    };
    const Vector3 edges[] = {triangle[1] - triangle[0], triangle[2] - triangle[1], triangle[0] - triangle[2]};
    const Vector3 normal = glm::cross(edges[0], edges[1]);
    const bool hasFace = SquaredLength(normal) > PARALLEL * SquaredLength(edges[0]) * SquaredLength(edges[1]);
    if (parts(RIGHT) || parts(UP) || parts(FORWARD) || (hasFace && parts(normal))) return false;
    for (const Vector3 boxEdge : {RIGHT, UP, FORWARD}) {
        for (const Vector3 edge : edges) {
            const Vector3 axis = glm::cross(boxEdge, edge);
            if (SquaredLength(axis) > PARALLEL * SquaredLength(edge) && parts(axis)) return false;
        }
    }
    return true;
}

Approach GapToTriangle(const Capsule& probe, const Triangle& triangle) {
    const Vector3 wound = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    const bool hasFace = SquaredLength(wound) > 0;
    Vector3 normal = hasFace ? glm::normalize(wound) : UP;
    if (glm::dot(probe.Center() - triangle[0], normal) < 0) normal = -normal;

    // The end that is nearer to the plane, or has gone through it.
    const bool fromIsLower = glm::dot(probe.to - probe.from, normal) >= 0;
    const Vector3 low = fromIsLower ? probe.from : probe.to, high = fromIsLower ? probe.to : probe.from;
    const float lowHeight = glm::dot(low - triangle[0], normal), highHeight = glm::dot(high - triangle[0], normal);
    const Vector3 onPlane =
        lowHeight >= 0 ? low - normal * lowHeight : Lerp(low, high, InverseLerp(lowHeight, highHeight, 0));
    if (hasFace && Covers(triangle, wound, onPlane)) return {lowHeight - probe.radius, onPlane, normal};

    Nearest nearest = NearestOnSegment(probe, triangle[2], triangle[0]);
    for (int i = 0; i < 2; ++i) {
        const Nearest onEdge = NearestOnSegment(probe, triangle[i], triangle[i + 1]);
        if (onEdge.SquaredDistance() < nearest.SquaredDistance()) nearest = onEdge;
    }
    return GapBetween(nearest, probe.radius, 0, normal);
}

std::optional<Approach> CastRayAtBox(const Ray& ray, float reach, Vector3 halfSize) {
    float enter = -INFINITE, leave = reach;
    Vector3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        const float heading = ray.direction[axis];
        if (heading == 0) {
            if (std::abs(ray.origin[axis]) > halfSize[axis]) return {};
            continue;
        }
        const float farFace = std::copysign(halfSize[axis], heading);
        leave = std::min(leave, (farFace - ray.origin[axis]) / heading);
        if (const float toNearFace = (-farFace - ray.origin[axis]) / heading; toNearFace > enter) {
            enter = toNearFace;
            normal = {};
            normal[axis] = heading > 0 ? -1 : 1;
        }
    }
    if (enter < 0 || enter > leave) return {};
    return Approach{enter, ray.At(enter), normal};
}

std::optional<Approach> CastRayAtTriangle(const Ray& ray, float reach, const Triangle& triangle) {
    const Vector3 first = triangle[1] - triangle[0], second = triangle[2] - triangle[0];
    const Vector3 wound = glm::cross(first, second);
    const float facing = -glm::dot(ray.direction, wound);
    if (facing == 0) return {};

    const Vector3 offset = ray.origin - triangle[0], across = glm::cross(offset, ray.direction);
    const float u = glm::dot(second, across) / facing, v = -glm::dot(first, across) / facing;
    const float distance = glm::dot(offset, wound) / facing;
    if (u < -EDGE_OVERLAP || v < -EDGE_OVERLAP || u + v > 1 + EDGE_OVERLAP || distance < 0 || distance > reach)
        return {};
    return Approach{distance, ray.At(distance), glm::normalize(facing > 0 ? wound : -wound)};
}

std::optional<Approach> SweepAtConvex(const Capsule& probe, Vector3 direction, float reach,
                                      FunctionRef<Approach(const Capsule&)> gapTo) {
    // A convex shape lies wholly behind the plane through its nearest point, so it is safe to go as far as that plane.
    float gone = 0;
    for (int advances = 0;; ++advances) {
        const Approach gap = gapTo(probe.Moved(direction * gone));
        const float closing = -glm::dot(gap.normal, direction);
        const bool touching = gap.distance <= TOUCHING || advances == MOST_ADVANCES;
        if (!(closing > (touching ? GRAZING : 0))) return {};
        if (touching) return Approach{gone, gap.point, gap.normal};
        gone += gap.distance / closing;
        if (gone > reach) return {};
    }
}

}  // namespace Platform::Physics
