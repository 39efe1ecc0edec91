#pragma once

#include "platform/content/scenes.h"
#include "platform/navigation/internal/navigation_mesh.h"

namespace Platform::Navigation {

/// Keeps the one navigation mesh true to the open scenes.
///
/// When a scene, a surface or a link comes or goes, the next question looks over the scenery, and bakes again only if
/// that is not what the mesh was made from.
class NavigationWorld : public Tracked {
public:
    static NavigationWorld& Current();

    NavigationWorld();

    void Add(NavigationSurface& surface);
    void Remove(NavigationSurface& surface);
    void Invalidate() { stale = true; }

    /// Up to date.
    const NavigationMesh& Mesh();
    /// Differs after every bake.
    int MeshVersion();

private:
    void OnSceneLoaded(Ref<Scene>, LoadSceneMode) { Invalidate(); }
    void OnSceneUnloaded(Ref<Scene>) { Invalidate(); }
    Scenery GatherScenery() const;

    std::vector<Ref<NavigationSurface>> surfaces;
    std::unique_ptr<NavigationMesh> mesh;
    int version = 0;
    bool stale = true;
};

}  // namespace Platform::Navigation
