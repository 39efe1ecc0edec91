#pragma once

#include "platform/navigation/internal/bake.h"
#include "platform/navigation/navigation.h"

class dtNavMeshQuery;

namespace Platform::Navigation {

/// A baked mesh and the searches over it. It may be empty. Every point that it gives lies on the real ground, which the
/// mesh itself follows only roughly.
class NavigationMesh {
public:
    explicit NavigationMesh(Scenery scenery);
    ~NavigationMesh();

    const Scenery& Source() const { return source; }

    /// Of the polygons that come within `reach` of `point` along each axis.
    std::optional<Vector3> Nearest(Vector3 point, Vector3 reach) const;
    NavigationPath FindPath(Vector3 from, Vector3 to) const;
    /// Where a short move ends that slides along the edges.
    Vector3 Slide(Vector3 from, Vector3 to) const;

private:
    /// A point and the polygon that it is on.
    struct Spot {
        unsigned polygon = 0;
        Vector3 position;
        bool endsLink = false;
    };

    std::optional<Spot> Locate(Vector3 point, Vector3 reach) const;
    std::vector<Spot> CornersAlong(std::span<const unsigned> corridor, Spot start, Spot end) const;
    bool IsStraightWalk(const Spot& from, const Spot& to) const;
    Vector3 ClosestOn(unsigned polygon, Vector3 point) const;
    Vector3 OnGround(Vector3 point) const;

    Scenery source;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

}  // namespace Platform::Navigation
