/*
 * Collects the colliders and links of the open scenes and owns the one mesh baked from them.
 * Changes only set a flag; Mesh() clears it, gathers the scenery and compares it with what the
 * present mesh holds. MeshVersion goes through Mesh() first, so the number it gives already counts
 * any bake that was due.
 */
#include "platform/navigation/internal/navigation_world.h"

#include "platform/base/engine_local.h"
#include "platform/navigation/navigation_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/search.h"

namespace Platform::Navigation {
namespace {

/// Without a surface to say otherwise, cells grow until there are no more than this many along a side.
constexpr float MOST_DEFAULT_CELLS = 400;
constexpr float FINEST_DEFAULT_CELL = 0.25f;

EngineLocal<NavigationWorld> current;

// Leaves out what is expected to move: colliders with a body, and those on or under a character or
// an agent, which would otherwise be baked in as obstacles.
bool IsScenery(const Collider& collider) {
    const SceneObject& object = collider.Owner();
    return collider.IsEnabled() && !collider.IsTrigger() && !collider.AttachedBody() &&
           !object.GetComponentInParent<CharacterController>() && !object.GetComponentInParent<NavigationAgent>();
}

// The surface itself is not compared, only the area and settings taken from it. Lists must match
// in order too.
bool IsSame(const Scenery& a, const Scenery& b) {
    return a.area.min == b.area.min && a.area.max == b.area.max && a.settings == b.settings &&
           a.colliders == b.colliders && a.links == b.links;
}

}  // namespace

NavigationWorld& NavigationWorld::Current() { return *current; }

NavigationWorld::NavigationWorld() {
    Scenes::OnLoaded().Add(this, &NavigationWorld::OnSceneLoaded);
    Scenes::OnUnloaded().Add(this, &NavigationWorld::OnSceneUnloaded);
}

void NavigationWorld::Add(NavigationSurface& surface) {
    surfaces.emplace_back(surface);
    Invalidate();
}

void NavigationWorld::Remove(NavigationSurface& surface) {
    std::erase(surfaces, Ref<NavigationSurface>(surface));
    Invalidate();
}

// A new bake replaces the mesh, so the reference should not be kept across calls.
const NavigationMesh& NavigationWorld::Mesh() {
    if (!std::exchange(stale, false)) return *mesh;
    Scenery scenery = GatherScenery();
    if (!mesh || !IsSame(scenery, mesh->Source())) {
        mesh = std::make_unique<NavigationMesh>(std::move(scenery));
        ++version;
    }
    return *mesh;
}

int NavigationWorld::MeshVersion() {
    Mesh();
    return version;
}

Scenery NavigationWorld::GatherScenery() const {
    const Ref<NavigationSurface> surface = surfaces.empty() ? nullptr : surfaces.back();
    Scenery scenery{.surface = surface, .settings = surface ? surface->settings : BakeSettings()};

    for (const Ref<Collider> collider : FindComponentsOfType<Collider>()) {
        if (!IsScenery(*collider) || !scenery.settings.layers.Has(collider->Owner().GetLayer())) continue;
        const BoundingBox bounds = collider->WorldBounds();
        // A collider partly inside is taken whole, and its bounds are cut back to the surface's
        // area below.
        if (surface && !bounds.Meets(surface->Area())) continue;
        scenery.colliders.push_back(collider);
        scenery.area.Include(bounds.min);
        scenery.area.Include(bounds.max);
    }
    scenery.area = scenery.area.Grown(scenery.settings.cellSize);
    if (surface) {
        scenery.area = {glm::max(scenery.area.min, surface->Area().min),
                        glm::min(scenery.area.max, surface->Area().max)};
    } else {
        const Vector3 size = scenery.area.Size();
        // An area 300 by 120 gets cells of 300 / 400 = 0.75; one 50 long would get 0.125, and is
        // held at 0.25.
        scenery.settings.cellSize = std::max(FINEST_DEFAULT_CELL, std::max(size.x, size.z) / MOST_DEFAULT_CELLS);
    }

    scenery.links = FindComponentsOfType<OffMeshLink>();
    // Dropping disabled links here is what makes IsSame notice that one was switched off.
    std::erase_if(scenery.links, [](Ref<OffMeshLink> link) { return !link->IsEnabled(); });
    return scenery;
}

}  // namespace Platform::Navigation
