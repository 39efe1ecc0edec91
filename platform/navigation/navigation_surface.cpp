/*
 * Ties surfaces and off-mesh links to the navigation world through their component callbacks.
 * Switching either on or off marks the mesh stale, and a surface's first frame asks for the mesh,
 * so that a bake that is due happens then. The surface's values are checked once they are read.
 */
#include "platform/navigation/navigation_surface.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/base/errors.h"
#include "platform/content/assets.h"
#include "platform/navigation/internal/navigation_world.h"
#include "platform/object/fields.h"

namespace Platform {

using Navigation::NavigationWorld;

// The object's rotation and scale play no part.
BoundingBox NavigationSurface::Area() const {
    const Vector3 middle = GetTransform().Position() + center;
    return {middle - size / 2.0f, middle + size / 2.0f};
}

void NavigationSurface::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
    fields("cellSize", settings.cellSize);
    fields("agentRadius", settings.agentRadius);
    fields("agentHeight", settings.agentHeight);
    fields("maxSlope", settings.maxSlope);
    fields("stepHeight", settings.stepHeight);
    fields("layers", settings.layers);
}

std::string NavigationSurface::TooLarge(Vector3 size, float cellSize) {
    return fmt::format(
        "the navigation surface is too large for its cell size: {} by {} of ground at cells of {} "
        "would take more than {} tiles of {} by {} cells",
        size.x, size.z, cellSize, MOST_TILES, TILE_CELLS, TILE_CELLS);
}

void NavigationSurface::AfterReading() const {
    // The cell size is a divisor below, so 0 has to be refused first.
    if (!(std::min({size.x, size.y, size.z, settings.cellSize, settings.agentHeight}) > 0)) {
        throw ContentError("the size, the cell size and the agent's height must be above 0");
    }
    // The scenery inside may cover less of it, and that much could still be baked: so this is told, not refused.
    const float tileSize = settings.cellSize * TILE_CELLS;
    // At the default 100 by 100 and cells of 0.5, a tile is 32 wide, so 4 by 4 = 16 tiles. Exactly
    // `MOST_TILES` still passes.
    if (std::ceil(size.x / tileSize) * std::ceil(size.z / tileSize) > MOST_TILES) {
        Assets::TellAuthor(TooLarge(size, settings.cellSize));
    }
}

void NavigationSurface::Enabled() { NavigationWorld::Current().Add(*this); }

// Called for the bake alone; it costs next to nothing if the mesh is up to date.
void NavigationSurface::FirstFrame() { NavigationWorld::Current().Mesh(); }

void NavigationSurface::Disabled() { NavigationWorld::Current().Remove(*this); }

void OffMeshLink::Describe(Fields& fields) {
    fields("start", start);
    fields("end", end);
    fields("bidirectional", bidirectional);
}

// Links are not registered as surfaces are: the next gathering finds them by searching the scenes.
void OffMeshLink::Enabled() { NavigationWorld::Current().Invalidate(); }

void OffMeshLink::Disabled() { NavigationWorld::Current().Invalidate(); }

}  // namespace Platform
