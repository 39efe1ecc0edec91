/*
 * Moves boxes by a matrix and tests them against the planes of a view, treating a box as a centre
 * and a half size.
 */
#include "platform/render/bounding_box.h"

namespace Platform {

BoundingBox BoundingBox::Transformed(const Matrix4& matrix) const {
    if (IsEmpty()) return {};
    const Vector3 center(matrix * Vector4(Center(), 1));
    const Vector3 half = Size() * 0.5f;
    Vector3 reach;
    // Absolute values add up the farthest any corner gets: half sizes of 1, turned 45 degrees
    // about z, reach 0.71 + 0.71 = 1.41 along x.
    for (const int axis : {0, 1, 2}) reach += glm::abs(Vector3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    for (const int axis : {0, 1, 2}) {
        // Inside the view each clip coordinate lies between -w and w, so w plus it and w minus it
        // are both at least 0.
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const BoundingBox& box) const {
    if (box.IsEmpty()) return false;
    const Vector3 center = box.Center(), half = box.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](Vector4 plane) {
        const Vector3 normal(plane);
        // Tests the corner farthest along the normal; if even that is behind, so is the whole box.
        // Only the sign counts, so the planes need no normalizing.
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

}  // namespace Platform
