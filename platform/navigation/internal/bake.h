#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/navigation_surface.h"
#include "platform/physics/collider.h"

class dtNavMesh;

namespace Platform::Navigation {

/// What a mesh is baked from.
struct Scenery {
    /// The surface that says where, if any: what a message about its area names.
    Ref<NavigationSurface> surface;
    BoundingBox area;
    BakeSettings settings;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<OffMeshLink>> links;
};

/// Null when there is no ground, and when it cannot be done, which is logged.
std::unique_ptr<dtNavMesh> Bake(const Scenery& scenery);

}  // namespace Platform::Navigation
