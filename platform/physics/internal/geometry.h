#pragma once

#include <optional>

#include "platform/physics/collider.h"

// The geometry behind queries. It is in closed form because the solver's general methods lose too much precision where
// a small shape meets a very large one, such as a character on the ground.
namespace Platform::Physics {

inline float Smallest(Vector3 v) { return std::min({v.x, v.y, v.z}); }
inline float Largest(Vector3 v) { return std::max({v.x, v.y, v.z}); }

/// A position and a rotation, without scale.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    static Pose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

    Vector3 ToWorld(Vector3 local) const { return position + rotation * local; }
    Vector3 ToLocal(Vector3 world) const { return DirectionToLocal(world - position); }
    Vector3 DirectionToLocal(Vector3 world) const { return glm::conjugate(rotation) * world; }
    Pose ToLocal(const Pose& world) const {
        return {ToLocal(world.position), glm::conjugate(rotation) * world.rotation};
    }
    /// Where the space that it is in stands in its own.
    Pose Inverse() const { return {DirectionToLocal(-position), glm::conjugate(rotation)}; }
    BoundingBox ToWorld(const BoundingBox& local) const;

    bool operator==(const Pose&) const = default;
};

/// Whether two differ by more than rounding, in a world some hundred metres across.
bool Differ(Vector3 a, Vector3 b);
bool Differ(Quaternion a, Quaternion b);

/// Everything within `radius` of a segment. It also serves as a sphere, and as a point.
struct Capsule {
    Vector3 from, to;
    float radius = 0;

    Vector3 Center() const { return (from + to) / 2.0f; }
    Capsule Moved(Vector3 offset) const { return {from + offset, to + offset, radius}; }
    BoundingBox GetBounds() const { return BoundingBox{glm::min(from, to), glm::max(from, to)}.Grown(radius); }
};

/// Where a probe comes nearest to a shape, or runs into it.
struct Approach {
    /// The gap between the two, negative when they overlap; or for a cast, how far it went.
    float distance = 0;
    /// On the shape, and pointing out of it.
    Vector3 point, normal;
};

// Boxes are centred on the origin and lie along the axes. Triangles have two sides.
Approach GapToCapsule(const Capsule& probe, const Capsule& shape);
Approach GapToBox(const Capsule& probe, Vector3 halfSize);
Approach GapToTriangle(const Capsule& probe, const Triangle& triangle);

/// Whether a box of half size `a` and one of half size `b` that stands at `bInA` in its space share a point.
bool BoxesOverlap(Vector3 a, Vector3 b, const Pose& bInA);
bool BoxOverlapsTriangle(Vector3 halfSize, const Triangle& triangle);

// Directions are of unit length.
std::optional<Approach> CastRayAtBox(const Ray& ray, float reach, Vector3 halfSize);
std::optional<Approach> CastRayAtTriangle(const Ray& ray, float reach, const Triangle& triangle);

/// Moves `probe` until it runs into the convex shape that `gapTo` measures. One that starts in touch with the shape is
/// stopped only if it is heading further in.
std::optional<Approach> SweepAtConvex(const Capsule& probe, Vector3 direction, float reach,
                                      FunctionRef<Approach(const Capsule&)> gapTo);

}  // namespace Platform::Physics
