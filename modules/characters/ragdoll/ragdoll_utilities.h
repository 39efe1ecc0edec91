#pragma once

#include <span>

#include "core/tessera.h"
#include "platform/render/bounding_box.h"
#include "platform/scene/transform.h"

/// Geometry for fitting colliders to bones. An axis is 0 for X, 1 for Y and 2 for Z.
namespace Tessera::Characters::RagdollUtilities {

/// The axis that a point lies furthest along, and how far, with its sign.
struct Direction {
    int axis;
    float distance;
};

/// By magnitude. A tie goes to the earlier axis.
int LargestComponent(Vector3 v);
int SmallestComponent(Vector3 v);

Direction GetDirection(Vector3 point);
/// The same as a unit vector; zero for the origin.
Vector3 GetDirectionAxis(Vector3 point);

/// Around `origin` and the points, in the space of `origin`.
BoundingBox GetBounds(const Transform& origin, std::span<const Ref<Transform>> points);
/// Its thinnest side becomes half its longest.
BoundingBox ProportionalBounds(BoundingBox bounds);
/// Cuts a box in the space of `relativeTo` across its longest side, at `clipTransform`. With `below` it is the lower
/// part that is cut away, else the upper.
BoundingBox Clip(BoundingBox bounds, const Transform& relativeTo, const Transform& clipTransform, Vector3 up,
                 bool below);

}  // namespace Tessera::Characters::RagdollUtilities
