#pragma once

#include <memory>
#include <vector>

#include "platform/physics/internal/geometry.h"

class btCollisionShape;

namespace Platform::Physics {

/// A collider's geometry at its size in the world, in a space of its own. It never changes.
class Shape {
public:
    virtual ~Shape() = default;

    /// What is farther off than `within` may be given as infinitely far.
    virtual Approach GapTo(const Capsule& probe, float within) const = 0;
    virtual std::optional<Approach> CastRay(const Ray& ray, float reach) const = 0;
    virtual std::optional<Approach> Sweep(const Capsule& probe, Vector3 direction, float reach) const;
    virtual void ForEachTriangle(FunctionRef<void(const Triangle&)> visit) const;
    /// Whether it shares a point with `other`, which stands at `pose` in its space. It says no more than that, which is
    /// all that a volume needs. Two meshes, being only surfaces, never do.
    virtual bool Overlaps(const Shape& other, const Pose& pose) const = 0;
    /// Whether it shares a point with a box of `halfSize` that stands at `box` in its space.
    virtual bool OverlapsBox(Vector3 halfSize, const Pose& box) const = 0;

    /// The same for the solver.
    virtual btCollisionShape& ForSolver() = 0;
    /// The solver can move only convex shapes.
    virtual btCollisionShape& ForDynamicBody() { return ForSolver(); }

    const BoundingBox bounds;

protected:
    explicit Shape(const BoundingBox& bounds) : bounds(bounds) {}
};

std::shared_ptr<Shape> MakeBoxShape(Vector3 halfSize);
/// A capsule along Y whose straight part reaches `halfLength` either way; without one, a sphere.
std::shared_ptr<Shape> MakeRoundShape(float radius, float halfLength);
/// Three indices make a triangle, wound as a `Mesh` winds it, and there is at least one.
std::shared_ptr<Shape> MakeMeshShape(std::vector<Vector3> vertices, std::vector<int> indices);

}  // namespace Platform::Physics
