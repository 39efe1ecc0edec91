#pragma once

#include <optional>
#include <vector>

#include "platform/base/maths.h"

namespace Platform {

/// A partial path goes as near as it can to a place that cannot be reached.
enum class PathStatus { Complete, Partial, Invalid };

/// A way over the navigation mesh, as straight legs from corner to corner.
struct NavigationPath {
    struct Corner {
        Vector3 position;
        /// The leg that ends here is an off-mesh link.
        bool endsLink = false;
    };

    /// True for a partial one too.
    bool IsFound() const { return status != PathStatus::Invalid; }

    PathStatus status = PathStatus::Invalid;
    /// From the start to the end; none when it is invalid.
    std::vector<Corner> corners;
};

/// Questions about the navigation mesh, which is baked from the solid colliders that have no body.
namespace Navigation {

/// The nearest point of the mesh, if there is one within `maxDistance`.
std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);

/// Invalid unless both ends are within a few metres of the mesh.
NavigationPath CalculatePath(Vector3 from, Vector3 to);

}  // namespace Navigation
}  // namespace Platform
