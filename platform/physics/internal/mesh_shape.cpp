/*
 * Makes a triangle mesh usable as a shape, both for queries and for the solver. Distance, cast and
 * box queries have Bullet's tree pick the triangles that may be near, then test those one by one.
 * The same tree serves the solver directly, while a dynamic body gets a convex hull of the points
 * instead.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/internal/bullet_maths.h"
#include "platform/physics/internal/shape.h"

namespace Platform::Physics {
namespace {

constexpr float HULL_MARGIN = 0.01f;

BoundingBox BoundsOf(const std::vector<Vector3>& points) {
    BoundingBox bounds;
    for (const Vector3 point : points) bounds.Include(point);
    return bounds;
}

template <class Visit>
struct TriangleVisitor final : btTriangleCallback {
    explicit TriangleVisitor(Visit visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        visit(Triangle{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

    Visit visit;
};

class MeshShape final : public Shape {
public:
    // The base takes its bounds from `points` before they are moved away. There must be at least
    // one vertex, since the address of the first is taken.
    MeshShape(std::vector<Vector3> points, std::vector<int> corners)
        : Shape(BoundsOf(points)),
          vertices(std::move(points)),
          indices(std::move(corners)),
          triangles(int(indices.size() / 3), indices.data(), 3 * sizeof(int), int(vertices.size()), &vertices[0].x,
                    sizeof(Vector3)),
          tree(&triangles, /*useQuantizedAabbCompression=*/true) {}

    Approach GapTo(const Capsule& probe, float within) const override {
        Approach nearest{INFINITE};
        TriangleVisitor visitor([&](const Triangle& triangle) {
            const Approach gap = GapToTriangle(probe, triangle);
            if (gap.distance < nearest.distance) nearest = gap;
        });
        // `within` only narrows the search. A triangle farther off can still be the answer if its
        // bounds meet the box, and the distance stays `INFINITE` if no triangle is visited.
        const BoundingBox near = probe.GetBounds().Grown(within);
        tree.processAllTriangles(&visitor, ToBullet(near.min), ToBullet(near.max));
        return nearest;
    }

    std::optional<Approach> CastRay(const Ray& ray, float reach) const override {
        return FirstAlong(ray, {}, reach,
                          [&](const Triangle& triangle, float left) { return CastRayAtTriangle(ray, left, triangle); });
    }

    std::optional<Approach> Sweep(const Capsule& probe, Vector3 direction, float reach) const override {
        const auto sweepAt = [&](const Triangle& triangle, float left) {
            return SweepAtConvex(probe, direction, left,
                                 [&](const Capsule& moved) { return GapToTriangle(moved, triangle); });
        };
        return FirstAlong({probe.Center(), direction}, probe.GetBounds().Size() / 2.0f, reach, sweepAt);
    }

    void ForEachTriangle(FunctionRef<void(const Triangle&)> visit) const override {
        // A leftover index or two is skipped, as in the count given to Bullet: 7 indices make 2
        // triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            visit({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
        }
    }

    bool Overlaps(const Shape& other, const Pose& pose) const override {
        // Two meshes never overlap. Without that test first, each would hand the question to the
        // other for ever.
        return !dynamic_cast<const MeshShape*>(&other) && other.Overlaps(*this, pose.Inverse());
    }

    bool OverlapsBox(Vector3 halfSize, const Pose& box) const override {
        bool found = false;
        TriangleVisitor visitor([&](const Triangle& triangle) {
            // Once one is found, the rest may still be visited but are no longer tested.
            found = found || BoxOverlapsTriangle(halfSize, {box.ToLocal(triangle[0]), box.ToLocal(triangle[1]),
                                                            box.ToLocal(triangle[2])});
        });
        const BoundingBox near = box.ToWorld(BoundingBox{-halfSize, halfSize});
        tree.processAllTriangles(&visitor, ToBullet(near.min), ToBullet(near.max));
        return found;
    }

    btCollisionShape& ForSolver() override { return tree; }

    btCollisionShape& ForDynamicBody() override {
        if (!hull) {
            hull = std::make_unique<btConvexHullShape>(&vertices[0].x, int(vertices.size()), int(sizeof(Vector3)));
            // Bullet's constructor has already cached bounds with its default margin, so they are
            // worked out again after the change.
            hull->setMargin(HULL_MARGIN);
            hull->recalcLocalAabb();
        }
        return *hull;
    }

private:
    /// The first hit that `cast` finds among the triangles near a box on its way along a ray.
    template <class Cast>
    std::optional<Approach> FirstAlong(const Ray& ray, Vector3 halfSize, float reach, Cast cast) const {
        // The tree needs a way that has an end, and a length.
        const float pastMesh = glm::distance(ray.origin, bounds.Center()) + glm::length(bounds.Size() + halfSize);
        // From 10 away, a mesh of size (2, 2, 2) and a ray without width give 10 + 3.46, so an
        // endless reach stops at about 13.47.
        const Vector3 end = ray.At(std::min(reach, pastMesh) + 0.01f);

        std::optional<Approach> first;
        TriangleVisitor visitor([&](const Triangle& triangle) {
            // Triangles do not come in order of distance. Each hit shortens the reach of the next
            // cast, and `cast` must report nothing beyond it, because whatever it returns replaces
            // the last hit.
            if (const auto hit = cast(triangle, first ? first->distance : reach)) first = hit;
        });
        tree.performConvexcast(&visitor, ToBullet(ray.origin), ToBullet(end), ToBullet(-halfSize), ToBullet(halfSize));
        return first;
    }

    // The order of these members matters: `triangles` points into both vectors, which must not
    // change afterwards, and `tree` is built from `triangles`.
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    /// Its casts change nothing, but are not marked so.
    mutable btBvhTriangleMeshShape tree;
    std::unique_ptr<btConvexHullShape> hull;
};

}  // namespace

std::shared_ptr<Shape> MakeMeshShape(std::vector<Vector3> vertices, std::vector<int> indices) {
    return std::make_shared<MeshShape>(std::move(vertices), std::move(indices));
}

}  // namespace Platform::Physics
