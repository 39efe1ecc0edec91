/*
 * Bakes a mesh once, in the constructor, and answers nearest-point, slide and path questions with
 * Detour queries over it. Locate turns a world point into a polygon and a position on it, and each
 * public search starts there and gives up when it finds none. FindPath goes from a corridor of
 * polygons to corners, drops the needless ones and sets the rest on the real ground. After Locate
 * nothing tests for a null query, so the helpers that use it may run only once a Locate has
 * succeeded.
 */
#include "platform/navigation/internal/navigation_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/physics/physics.h"

namespace Platform::Navigation {
namespace {

// When the nodes or the corridor run out, Detour gives the part of the way that it has, which
// FindPath then reports as partial.
constexpr int MOST_SEARCH_NODES = 4096, LONGEST_CORRIDOR = 512, MOST_CORNERS = 128;
/// How far from the mesh a path's ends may be.
constexpr Vector3 PATH_END_REACH{4};
// A caller's reach may be huge or infinite; this caps it whatever the size of the area.
constexpr float LONGEST_REACH = 1e4f;
/// How far the mesh may be from the ground that it was baked from.
constexpr float GROUND_TOLERANCE = 1;

// A default filter passes polygons with at least one flag set, so the bake must flag whatever is
// to be walked on.
const dtQueryFilter EVERYWHERE;

}  // namespace

// Bake reads the member, not the moved-from parameter, so `source` must stay declared before
// `mesh`.
NavigationMesh::NavigationMesh(Scenery scenery) : source(std::move(scenery)), mesh(Bake(source)) {
    // With no mesh the query stays null, and Locate then finds nothing, which makes every search
    // come back empty-handed.
    if (!mesh) return;
    query = std::make_unique<dtNavMeshQuery>();
    if (dtStatusFailed(query->init(mesh.get(), MOST_SEARCH_NODES))) throw std::bad_alloc();
}

// It is defined here because the header only declares the Detour types, and unique_ptr needs them
// whole to delete them.
NavigationMesh::~NavigationMesh() = default;

std::optional<NavigationMesh::Spot> NavigationMesh::Locate(Vector3 point, Vector3 reach) const {
    // Written as "not at least 0" so that a NaN reach is turned away too.
    if (!query || !IsFinite(point) || !glm::all(glm::greaterThanEqual(reach, Vector3(0)))) return {};
    // The search looks for a tile at every place in reach, whether or not the mesh goes that far.
    const Vector3 toFarSide = glm::abs(point - source.area.Center()) + source.area.Size() / 2.0f;
    // With an area from 0 to 100 and a point at -10, the far side is 60 + 50 = 110 away, and no
    // more is searched. The tolerance is added last, since a point on the real ground may be that
    // far above or below the mesh.
    reach = glm::min(glm::min(reach, toFarSide), Vector3(LONGEST_REACH)) + UP * GROUND_TOLERANCE;
    if (!source.area.Meets({point - reach, point + reach})) return {};

    Spot spot;
    query->findNearestPoly(&point.x, &reach.x, &EVERYWHERE, &spot.polygon, &spot.position.x);
    // Detour leaves the polygon at 0 when none is in reach.
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

Vector3 NavigationMesh::ClosestOn(unsigned polygon, Vector3 point) const {
    // If the query fails, the point comes back unchanged.
    Vector3 closest = point;
    query->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
    return closest;
}

Vector3 NavigationMesh::OnGround(Vector3 point) const {
    std::array<CastHit, 8> hits;
    // The ray starts one tolerance above the point and ends one below it, the whole range in which
    // the ground may be.
    const int count = Physics::RaycastAll({point + UP * GROUND_TOLERANCE, -UP}, hits, 2 * GROUND_TOLERANCE,
                                          {source.settings.layers, TriggerRule::Ignore});
    for (const CastHit& hit : std::span(hits).first(count)) {
        // Only colliders that went into the bake count as ground, so a body or a character
        // standing there does not lift the point.
        if (std::ranges::find(source.colliders, hit.collider) != source.colliders.end()) return hit.point;
    }
    return point;
}

std::optional<Vector3> NavigationMesh::Nearest(Vector3 point, Vector3 reach) const {
    const std::optional<Spot> spot = Locate(point, reach);
    return spot ? std::optional(OnGround(spot->position)) : std::nullopt;
}

Vector3 NavigationMesh::Slide(Vector3 from, Vector3 to) const {
    const std::optional<Spot> start = Locate(from, PATH_END_REACH);
    if (!start) return from;
    std::array<dtPolyRef, LONGEST_CORRIDOR> crossed;
    int count = 0;
    Vector3 end;
    query->moveAlongSurface(start->polygon, &start->position.x, &to.x, &EVERYWHERE, &end.x, crossed.data(), &count,
                            LONGEST_CORRIDOR);
    // Detour does not fit the end of the move to the surface's height, so it is put on the last
    // polygon crossed before the ground is looked for.
    return count ? OnGround(ClosestOn(crossed[count - 1], end)) : from;
}

NavigationPath NavigationMesh::FindPath(Vector3 from, Vector3 to) const {
    const std::optional<Spot> start = Locate(from, PATH_END_REACH), goal = Locate(to, PATH_END_REACH);
    if (!start || !goal) return {};
    std::array<dtPolyRef, LONGEST_CORRIDOR> corridor;
    int length = 0;
    query->findPath(start->polygon, goal->polygon, &start->position.x, &goal->position.x, &EVERYWHERE, corridor.data(),
                    &length, LONGEST_CORRIDOR);
    if (length == 0) return {};

    // When the goal is out of reach the corridor ends at the polygon nearest to it, and the path's
    // end is moved onto that one.
    const Spot end{corridor[length - 1], ClosestOn(corridor[length - 1], goal->position)};
    const std::vector<Spot> corners = CornersAlong(std::span(corridor).first(length), *start, end);
    if (corners.empty()) return {};

    // Both tests are needed: the corners may run out before the end, and an unreachable goal may
    // lie within a cell of a reachable polygon.
    const bool reached = glm::distance(corners.back().position, goal->position) < source.settings.cellSize &&
                         end.polygon == goal->polygon;
    NavigationPath path{reached ? PathStatus::Complete : PathStatus::Partial};
    // The search goes by the middles of the polygons' edges, so it may turn corners that are not there.
    for (std::size_t i = 0, kept = 0; i < corners.size(); ++i) {
        // The first and last corners stay, and so do both ends of a link, which cannot be cut
        // across.
        const bool needless = i > 0 && i + 1 < corners.size() && !corners[i].endsLink && !corners[i + 1].endsLink &&
                              IsStraightWalk(corners[kept], corners[i + 1]);
        if (needless) continue;
        path.corners.push_back({OnGround(corners[i].position), corners[i].endsLink});
        // The next test starts from the last corner kept. With A, B, C and D, if A to C is clear
        // then B goes, and C is judged by A to D.
        kept = i;
    }
    return path;
}

std::vector<NavigationMesh::Spot> NavigationMesh::CornersAlong(std::span<const unsigned> corridor, Spot start,
                                                               Spot end) const {
    std::array<Vector3, MOST_CORNERS> positions;
    std::array<unsigned char, MOST_CORNERS> flags;
    std::array<dtPolyRef, MOST_CORNERS> polygons;
    int count = 0;
    query->findStraightPath(&start.position.x, &end.position.x, corridor.data(), int(corridor.size()), &positions[0].x,
                            flags.data(), polygons.data(), &count, MOST_CORNERS);
    std::vector<Spot> corners;
    for (int i = 0; i < count; ++i) {
        // Detour flags the corner where a link begins, and here the mark belongs to the one where
        // it ends. If corner 1 of four is flagged, corner 2 gets `endsLink`.
        corners.push_back({polygons[i], positions[i], i > 0 && (flags[i - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)});
    }
    return corners;
}

bool NavigationMesh::IsStraightWalk(const Spot& from, const Spot& to) const {
    // A corner is a vertex of the mesh. From just past it, and to just short of the next, no edge is in doubt.
    const Vector3 nudge = Normalized(to.position - from.position) * 0.01f;
    const Vector3 end = to.position - nudge;
    const std::optional<Spot> start = Locate(from.position + nudge, Vector3(source.settings.cellSize));
    if (!start) return false;

    std::array<dtPolyRef, LONGEST_CORRIDOR> crossed;
    int count = 0;
    // Detour gives a huge value when no wall is met and a fraction of the way when one is, so 0
    // makes a failed cast count as blocked.
    float clearFor = 0;
    Vector3 wallNormal;
    query->raycast(start->polygon, &start->position.x, &end.x, &EVERYWHERE, &clearFor, &wallNormal.x, crossed.data(),
                   &count, LONGEST_CORRIDOR);
    // The cast is made on the map, and may have ended a storey away.
    return clearFor >= 1 && count > 0 && std::abs(ClosestOn(crossed[count - 1], end).y - end.y) < GROUND_TOLERANCE;
}

}  // namespace Platform::Navigation
