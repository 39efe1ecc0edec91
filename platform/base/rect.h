#pragma once

#include "platform/base/maths.h"

namespace Platform {

/// An upright rectangle, from its corner with the lowest coordinates to that with the highest.
struct Rect {
    Vector2 min, max;

    bool operator==(const Rect&) const = default;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return At(Vector2(0.5f)); }
    /// (0, 0) is `min` and (1, 1) is `max`.
    Vector2 At(Vector2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    void Describe(auto& fields) {
        fields("min", min);
        fields("max", max);
    }
};

}  // namespace Platform
