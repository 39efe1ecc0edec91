/*
 * Builds a Detour navigation mesh from the scene's colliders. `Bake` checks that the area fits the
 * tile limit, and `Baker::Run` sorts the triangles into tiles and bakes them one by one. Each tile
 * goes from triangles to cells, regions, outlines and polygons with heights, and `AddTile` hands
 * the result to the mesh. A tile without ground is left out and counts as success, while a failure
 * in one tile gives up the whole mesh and returns null.
 */
#include "platform/navigation/internal/bake.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/base/log.h"
#include "platform/physics/mesh_collider.h"

// The mesh is baked in square tiles. That bounds the size of a polygon, so that it can follow rolling ground.
namespace Platform::Navigation {
namespace {

constexpr int TILE_CELLS = NavigationSurface::TILE_CELLS;
/// A polygon's reference has 22 bits for its tile and its number in that.
constexpr int MOST_TILES = NavigationSurface::MOST_TILES, MOST_TILE_POLYGONS = 1 << 12;
constexpr float FINEST_CELL_HEIGHT = 0.1f;
// In degrees. The climb grows with the tangent of the slope, which is about 2.7 here and runs off
// towards infinity at 90.
constexpr float STEEPEST = 70;
/// In cells: how far an outline may stray, and how far apart the ground's height is sampled.
constexpr float OUTLINE_ERROR = 1, SAMPLE_SPACING = 8;
// In metres: how far the detailed surface may lie from the sampled ground.
constexpr float HEIGHT_ERROR = 0.25f;
/// Smaller islands, in square metres, are dropped: the tops of crates and posts.
constexpr float SMALLEST_ISLAND = 1;
// Detour's filter passes a polygon only if it shares a flag with it, so polygons and links both
// need one that isn't 0.
constexpr unsigned short WALKABLE = 1;

// Recast's objects must go back through its own free functions. Holding them this way covers every
// early return.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The off-mesh links, as the columns that the tile builder takes. Each tile picks out its own.
struct LinkTable {
    explicit LinkTable(const Scenery& scenery) {
        for (const Ref<OffMeshLink> link : scenery.links) {
            for (const Vector3 end : {link->start, link->end}) ends.push_back(link->GetTransform().PointToWorld(end));
            // Erosion pulls the mesh back from edges by the agent's radius, so a link's end needs
            // at least that reach to find ground. With radius 0.5 and cells of 0.25 it gets 1.
            radii.push_back(scenery.settings.agentRadius + 2 * scenery.settings.cellSize);
            flags.push_back(WALKABLE);
            areas.push_back(RC_WALKABLE_AREA);
            // Without the flag a link runs from `start` to `end` only.
            directions.push_back(link->bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        }
    }

    // Lends pointers into the vectors, so the table must stay alive and unchanged until the tile's
    // data has been built.
    void PutIn(dtNavMeshCreateParams& tile) const {
        if (ends.empty()) return;
        // Counts links, not ends: 3 links have 6 entries in `ends`, read as start and end in turn.
        tile.offMeshConCount = int(radii.size());
        tile.offMeshConVerts = &ends.front().x;
        tile.offMeshConRad = radii.data();
        tile.offMeshConFlags = flags.data();
        tile.offMeshConAreas = areas.data();
        tile.offMeshConDir = directions.data();
    }

    std::vector<Vector3> ends;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, directions;
};

class Baker {
public:
    Baker(const Scenery& scenery, glm::ivec2 tileCounts);

    std::unique_ptr<dtNavMesh> Run();

private:
    void SortIntoTiles(const Triangle& triangle);
    BoundingBox TileBounds(glm::ivec2 tile) const;
    bool BakeTile(glm::ivec2 tile, dtNavMesh& mesh);
    bool FindFloors(glm::ivec2 tile, rcCompactHeightfield& floors);
    void CloseInside(const Collider& solid, rcCompactHeightfield& floors) const;
    bool AddTile(glm::ivec2 tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& heights, dtNavMesh& mesh) const;

    // Held by reference, so the scenery must outlive the baker.
    const Scenery& scenery;
    const LinkTable links;
    const glm::ivec2 tileCounts;
    // Initialised in this order, and `tileSize` is worked out from `cellSize`.
    const float cellSize, cellHeight, tileSize, slope;
    // In cells.
    int radius, border, headroom, climb;
    // Row by row: the tile at x, z is at z * tileCounts.x + x.
    std::vector<std::vector<Triangle>> tileTriangles;
    rcContext context{false};
};

// A cell's height grows with the area, because a span can't count past `RC_SPAN_MAX_HEIGHT`, which
// is 8191. An area 2000 m tall gets cells of about 0.24 m instead of 0.1.
Baker::Baker(const Scenery& scenery, glm::ivec2 tileCounts)
    : scenery(scenery),
      links(scenery),
      tileCounts(tileCounts),
      cellSize(scenery.settings.cellSize),
      cellHeight(std::max(FINEST_CELL_HEIGHT, scenery.area.Size().y / RC_SPAN_MAX_HEIGHT)),
      tileSize(cellSize * TILE_CELLS),
      slope(glm::radians(Clamp(scenery.settings.maxSlope, 0, STEEPEST))),
      tileTriangles(tileCounts.x * tileCounts.y) {
    // Rounds up, so that the agent is never taken for smaller than it is: 0.5 m in cells of 0.2 is
    // 3, not 2.
    const auto cells = [](float length, float cell) { return Clamp(TruncateToInt(std::ceil(length / cell)), 0, 250); };
    radius = std::min(cells(scenery.settings.agentRadius, cellSize), TILE_CELLS);
    // Erosion also eats inwards from the rim of the grid. The border has to be wider than that, or
    // tiles would come out with gaps between them.
    border = radius + 3;
    // Recast accepts no headroom below 3 cells.
    headroom = std::max(cells(scenery.settings.agentHeight, cellHeight), 3);
    // In cells a slope is a flight of steps, and the steepest must still be climbed.
    climb = cells(std::max(scenery.settings.stepHeight, cellSize * std::tan(slope)), cellHeight);
}

std::unique_ptr<dtNavMesh> Baker::Run() {
    // Every collider is sorted before the first tile is baked, since a tile reads only its own
    // list.
    for (const Ref<Collider> collider : scenery.colliders) {
        collider->ForEachTriangle([this](const Triangle& triangle) { SortIntoTiles(triangle); });
    }
    const Vector3 origin = scenery.area.min;
    const dtNavMeshParams layout{{origin.x, origin.y, origin.z}, tileSize, tileSize, MOST_TILES, MOST_TILE_POLYGONS};
    auto mesh = std::make_unique<dtNavMesh>();
    bool complete = dtStatusSucceed(mesh->init(&layout));
    for (int z = 0; z < tileCounts.y && complete; ++z) {
        for (int x = 0; x < tileCounts.x && complete; ++x) complete = BakeTile({x, z}, *mesh);
    }
    if (complete) return mesh;
    Log::Error("The navigation mesh could not be baked");
    return nullptr;
}

void Baker::SortIntoTiles(const Triangle& triangle) {
    BoundingBox bounds;
    for (const Vector3 corner : triangle) bounds.Include(corner);
    // A triangle just outside a tile still shapes the cells in its border, so it must be listed
    // there too.
    bounds = bounds.Grown(float(border) * cellSize);
    // Has to come before the clamping below, which would push far-off triangles into the outermost
    // tiles.
    if (!bounds.Meets(scenery.area)) return;

    const auto tileAt = [this](Vector3 point) {
        const Vector3 tile = (point - scenery.area.min) / tileSize;
        return glm::clamp(glm::ivec2(TruncateToInt(tile.x), TruncateToInt(tile.z)), glm::ivec2(0), tileCounts - 1);
    };
    // With tiles of 10 m, grown bounds from 8 to 21 cover tiles 0 to 2, and the triangle is copied
    // into all three.
    const glm::ivec2 first = tileAt(bounds.min), last = tileAt(bounds.max);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) tileTriangles[z * tileCounts.x + x].push_back(triangle);
    }
}

/// With a border, so that its edges are worked out as its neighbours' are. The last tiles end with the area.
BoundingBox Baker::TileBounds(glm::ivec2 tile) const {
    const Vector3 min = scenery.area.min + Vector3(tile.x, 0, tile.y) * tileSize;
    // `tile.y` counts along z. The infinite height leaves the top to the area, so each tile spans
    // its full height.
    const Vector3 max = glm::min(min + Vector3(tileSize, INFINITE, tileSize), scenery.area.max);
    const Vector3 margin = Vector3(border, 0, border) * cellSize;
    return {min - margin, max + margin};
}

bool Baker::BakeTile(glm::ivec2 tile, dtNavMesh& mesh) {
    const Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);

    if (!FindFloors(tile, *floors)) return false;
    if (floors->spanCount == 0) return true;
    // Regions are measured in cells: with cells of 0.25 m, 1 square metre is 16 of them.
    const int smallestIsland = TruncateToInt(SMALLEST_ISLAND / (cellSize * cellSize));
    // Erosion comes first, so that regions and outlines cover just the places where the agent's
    // centre may be. The border given to the regions keeps them out of the margin shared with the
    // neighbours.
    if (!rcErodeWalkableArea(&context, radius, *floors) ||
        !rcBuildLayerRegions(&context, *floors, border, smallestIsland) ||
        !rcBuildContours(&context, *floors, OUTLINE_ERROR, /*maxEdgeLen=*/0, *outlines)) {
        return false;
    }
    // Ground that was all eroded or too small leaves no outline, which is no failure.
    if (outlines->nconts == 0) return true;
    return rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
           rcBuildPolyMeshDetail(&context, *polygons, *floors, SAMPLE_SPACING * cellSize, HEIGHT_ERROR, *heights) &&
           AddTile(tile, *polygons, *heights, mesh);
}

/// Every cell that is level enough to stand on, and has room above it.
bool Baker::FindFloors(glm::ivec2 tile, rcCompactHeightfield& floors) {
    const BoundingBox bounds = TileBounds(tile);
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, cellSize, &width, &depth);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, width, depth, &bounds.min.x, &bounds.max.x, cellSize, cellHeight)) {
        return false;
    }

    const float leastUp = std::cos(slope);
    for (const auto& [a, b, c] : tileTriangles[tile.y * tileCounts.x + tile.x]) {
        const Vector3 normal = glm::cross(b - a, c - a);
        // Multiplying by the length saves normalising, and a triangle without area comes out as
        // not level. `abs` makes the winding irrelevant. At a limit of 40 degrees the least is
        // 0.77, so a slope of 45, at 0.71, is too steep.
        const bool level = std::abs(normal.y) > leastUp * glm::length(normal);
        // Steep triangles are drawn too: they can't be stood on, but they still block and take up
        // headroom.
        if (!rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, level ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid)) {
            return false;
        }
    }
    // Must run before the compact field is built, which keeps only the spans still marked
    // walkable.
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
    if (!rcBuildCompactHeightfield(&context, headroom, climb, *solid, floors)) return false;

    for (const Ref<Collider> collider : scenery.colliders) {
        // A `MeshCollider` is passed over, so ground enclosed by its surface stays open. This
        // happens before erosion, so the mesh also keeps its distance from the closed cells.
        if (collider->WorldBounds().Meets(bounds) && !collider.As<MeshCollider>()) CloseInside(*collider, floors);
    }
    return true;
}

/// Only a solid's faces were drawn into the cells, which leaves the ground inside a building as a room.
void Baker::CloseInside(const Collider& solid, rcCompactHeightfield& floors) const {
    const BoundingBox bounds = solid.WorldBounds();
    const Vector3 origin(floors.bmin[0], floors.bmin[1], floors.bmin[2]), cell(cellSize, cellHeight, cellSize);
    const Vector3 lastCell(floors.width - 1, RC_SPAN_MAX_HEIGHT, floors.height - 1);
    // Clamped to the grid, as a solid may reach well beyond this tile.
    const glm::ivec3 first = glm::clamp((bounds.min - origin) / cell, Vector3(0), lastCell);
    const glm::ivec3 last = glm::clamp((bounds.max - origin) / cell, Vector3(0), lastCell);

    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const rcCompactCell& column = floors.cells[z * floors.width + x];
            // One column can hold several floors, one above the other, stored side by side from
            // `index`.
            for (int i = column.index; i < column.index + column.count; ++i) {
                const Vector3 point = origin + (Vector3(x, floors.spans[i].y, z) + 0.5f) * cell;
                // A point inside a solid is its own closest point. For a block from 0 to 3 m in
                // cells 0.1 high, a floor at height 1 is tested at 0.15 and closed, while the roof
                // at 30 is tested at 3.05 and stays.
                if (point.y < bounds.max.y && solid.ClosestPoint(point) == point) floors.areas[i] = RC_NULL_AREA;
            }
        }
    }
}

bool Baker::AddTile(glm::ivec2 tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& heights,
                    dtNavMesh& mesh) const {
    if (polygons.npolys == 0) return true;
    // `params` only points at these, so they must live until `dtCreateNavMeshData` has copied
    // them.
    const std::vector<unsigned short> flags(polygons.npolys, WALKABLE);
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = flags.data(),
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .detailMeshes = heights.meshes,
                                 .detailVerts = heights.verts,
                                 .detailVertsCount = heights.nverts,
                                 .detailTris = heights.tris,
                                 .detailTriCount = heights.ntris,
                                 .tileX = tile.x,
                                 .tileY = tile.y,
                                 .walkableHeight = scenery.settings.agentHeight,
                                 .walkableRadius = scenery.settings.agentRadius,
                                 .walkableClimb = float(climb) * cellHeight,
                                 .cs = cellSize,
                                 .ch = cellHeight};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    links.PutIn(params);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    // With `DT_TILE_FREE_DATA` the mesh owns the data once the tile is in. If adding fails, it is
    // still ours to free.
    if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
    dtFree(data);
    return false;
}

}  // namespace

std::unique_ptr<dtNavMesh> Bake(const Scenery& scenery) {
    // Nothing to bake is no error, so this returns null without a log entry.
    if (scenery.colliders.empty() || scenery.area.IsEmpty()) return nullptr;
    const Vector3 size = scenery.area.Size();
    // A part of a tile counts as a whole one: with tiles of 16 m, 40 by 20 m needs 3 by 2.
    const Vector2 tiles = glm::ceil(Vector2(size.x, size.z) / (scenery.settings.cellSize * TILE_CELLS));
    // Compared as floats, before the counts become integers, so an enormous area can't overflow
    // them. An area with no width or depth has 0 tiles and is turned down as well.
    if (tiles.x >= 1 && tiles.y >= 1 && tiles.x * tiles.y <= MOST_TILES) return Baker(scenery, tiles).Run();
    Log::Error(NavigationSurface::TooLarge(size, scenery.settings.cellSize),
               scenery.surface ? scenery.surface->Path() : std::string());
    return nullptr;
}

}  // namespace Platform::Navigation
