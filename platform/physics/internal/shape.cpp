/*
 * Answers gap, ray and overlap queries for boxes and round shapes, and pairs each with a Bullet
 * shape for the solver. An overlap of two shapes is settled by double dispatch: `Overlaps` hands
 * its own geometry to the other shape, carried into that one's space by the inverse pose. Both
 * classes take `Sweep` and `ForEachTriangle` from the base, which builds them on `GapTo` and
 * `bounds`.
 */
#include "platform/physics/internal/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/internal/bullet_maths.h"

namespace Platform::Physics {
namespace {

class BoxShape final : public Shape {
public:
    // Centred on its own origin, so `bounds.max` serves as the half size in the queries below.
    explicit BoxShape(Vector3 halfSize) : Shape({-halfSize, halfSize}), box(ToBullet(halfSize)) {}

    Approach GapTo(const Capsule& probe, float) const override { return GapToBox(probe, bounds.max); }
    std::optional<Approach> CastRay(const Ray& ray, float reach) const override {
        return CastRayAtBox(ray, reach, bounds.max);
    }
    bool Overlaps(const Shape& other, const Pose& pose) const override {
        return other.OverlapsBox(bounds.max, pose.Inverse());
    }
    bool OverlapsBox(Vector3 halfSize, const Pose& box) const override {
        return BoxesOverlap(bounds.max, halfSize, box);
    }
    btCollisionShape& ForSolver() override { return box; }

private:
    btBoxShape box;
};

class RoundShape final : public Shape {
public:
    explicit RoundShape(const Capsule& capsule) : Shape(capsule.GetBounds()), capsule(capsule) {
        // A zero `halfLength` gives ends of -0 and 0, which compare equal.
        if (capsule.from == capsule.to) {
            solverShape = std::make_unique<btSphereShape>(capsule.radius);
        } else {
            // Bullet wants the distance between the end centres, without the caps: ends at -0.5
            // and 0.5 give 1, whatever the radius.
            solverShape = std::make_unique<btCapsuleShape>(capsule.radius, capsule.to.y - capsule.from.y);
        }
    }

    Approach GapTo(const Capsule& probe, float) const override { return GapToCapsule(probe, capsule); }
    std::optional<Approach> CastRay(const Ray& ray, float reach) const override {
        const Capsule point{ray.origin, ray.origin};
        // A ray that starts inside hits nothing; one that starts right on the surface is still
        // swept.
        return GapToCapsule(point, capsule).distance < 0 ? std::nullopt : Sweep(point, ray.direction, reach);
    }
    bool Overlaps(const Shape& other, const Pose& pose) const override {
        const Pose back = pose.Inverse();
        // Touching counts. A limit of 0 is enough, since a gap reported as infinite still fails
        // the test.
        return other.GapTo({back.ToWorld(capsule.from), back.ToWorld(capsule.to), capsule.radius}, 0).distance <= 0;
    }
    bool OverlapsBox(Vector3 halfSize, const Pose& box) const override {
        return GapToBox({box.ToLocal(capsule.from), box.ToLocal(capsule.to), capsule.radius}, halfSize).distance <= 0;
    }
    btCollisionShape& ForSolver() override { return *solverShape; }

private:
    Capsule capsule;
    std::unique_ptr<btCollisionShape> solverShape;
};

}  // namespace

std::optional<Approach> Shape::Sweep(const Capsule& probe, Vector3 direction, float reach) const {
    // `INFINITE` keeps `GapTo` from giving a distant gap as infinitely far.
    return SweepAtConvex(probe, direction, reach, [this](const Capsule& moved) { return GapTo(moved, INFINITE); });
}

// For a round shape these are the sides of its bounding box.
void Shape::ForEachTriangle(FunctionRef<void(const Triangle&)> visit) const {
    // Each bit of a corner's number picks the high side of one axis.
    constexpr int FACES[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    // Corner 6, for example, is low in x and high in y and z.
    const auto corner = [this](int i) { return glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4)); };
    for (const auto& [a, b, c, d] : FACES) {
        visit({corner(a), corner(b), corner(c)});
        visit({corner(a), corner(c), corner(d)});
    }
}

std::shared_ptr<Shape> MakeBoxShape(Vector3 halfSize) { return std::make_shared<BoxShape>(halfSize); }

std::shared_ptr<Shape> MakeRoundShape(float radius, float halfLength) {
    return std::make_shared<RoundShape>(Capsule{-UP * halfLength, UP * halfLength, radius});
}

}  // namespace Platform::Physics
