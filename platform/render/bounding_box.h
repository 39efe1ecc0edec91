#pragma once

#include <array>

#include "platform/base/maths.h"

namespace Platform {

/// A box along the axes. It starts empty.
struct BoundingBox {
    Vector3 min{INFINITE}, max{-INFINITE};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return IsEmpty() ? Vector3() : (min + max) * 0.5f; }
    Vector3 Size() const { return IsEmpty() ? Vector3() : max - min; }

    bool Meets(const BoundingBox& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    BoundingBox Grown(float margin) const { return {min - margin, max + margin}; }
    /// The smallest box around this one after `matrix` has moved it.
    BoundingBox Transformed(const Matrix4& matrix) const;
};

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    /// It may say yes to a box that just misses a corner, but never says no to one that is inside.
    bool Touches(const BoundingBox& box) const;

private:
    std::array<Vector4, 6> planes;
};

}  // namespace Platform
