/*
 * Passes the public questions on to the current mesh, which may bake it first.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/internal/navigation_world.h"

namespace Platform::Navigation {

std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance) {
    const auto nearest = NavigationWorld::Current().Mesh().Nearest(position, Vector3(maxDistance));
    // The mesh searches a box, whose corners lie farther off than `maxDistance`, so the true
    // distance is tested here.
    return nearest && glm::distance(*nearest, position) <= maxDistance ? nearest : std::nullopt;
}

NavigationPath CalculatePath(Vector3 from, Vector3 to) { return NavigationWorld::Current().Mesh().FindPath(from, to); }

}  // namespace Platform::Navigation
