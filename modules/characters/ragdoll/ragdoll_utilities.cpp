/*
 * Measures and shapes boxes around bones, working per axis so that the same code serves bones of
 * differing orientation. `GetBounds` gathers points into a box in one transform's space;
 * `ProportionalBounds` and `Clip` take such a box by value and return an altered copy. The axis
 * helpers pick the side that these two change.
 */
#include "modules/characters/ragdoll/ragdoll_utilities.h"

namespace Tessera::Characters::RagdollUtilities {

int LargestComponent(Vector3 v) {
    const std::array sizes{std::abs(v.x), std::abs(v.y), std::abs(v.z)};
    return int(std::ranges::max_element(sizes) - sizes.begin());
}

int SmallestComponent(Vector3 v) {
    const std::array sizes{std::abs(v.x), std::abs(v.y), std::abs(v.z)};
    return int(std::ranges::min_element(sizes) - sizes.begin());
}

Direction GetDirection(Vector3 point) {
    const int axis = LargestComponent(point);
    return {axis, point[axis]};
}

// The point (0.1, -0.5, 0.2) lies furthest along axis 1 at -0.5, and so gives (0, -1, 0).
Vector3 GetDirectionAxis(Vector3 point) {
    const auto [axis, distance] = GetDirection(point);
    Vector3 direction;
    direction[axis] = glm::sign(distance);
    return direction;
}

BoundingBox GetBounds(const Transform& origin, std::span<const Ref<Transform>> points) {
    BoundingBox bounds{Vector3(), Vector3()};
    for (const Ref<Transform> point : points) {
        const Vector3 local = origin.PointToLocal(point->Position());
        bounds = {glm::min(bounds.min, local), glm::max(bounds.max, local)};
    }
    return bounds;
}

// The centre stays where it was: sides of (0.1, 0.4, 0.2) become (0.2, 0.4, 0.2), with x growing
// by 0.05 each way.
BoundingBox ProportionalBounds(BoundingBox bounds) {
    Vector3 size = bounds.Size();
    size[SmallestComponent(size)] = size[LargestComponent(size)] / 2;
    return {bounds.Center() - size / 2.0f, bounds.Center() + size / 2.0f};
}

BoundingBox Clip(BoundingBox bounds, const Transform& relativeTo, const Transform& clipTransform, Vector3 up,
                 bool below) {
    const auto height = [&](Vector3 corner) { return glm::dot(up, relativeTo.PointToWorld(corner)); };
    const int axis = LargestComponent(bounds.Size());
    // Heights are compared in the world because a bone's local axes may point downward, which puts
    // `bounds.max` lower than `bounds.min`. If max is the higher corner and `below` is true, the
    // comparison gives false == true, so min, the lower corner, is moved.
    Vector3& corner = (height(bounds.max) <= height(bounds.min)) == below ? bounds.max : bounds.min;
    corner[axis] = relativeTo.PointToLocal(clipTransform.Position())[axis];
    return bounds;
}

}  // namespace Tessera::Characters::RagdollUtilities
