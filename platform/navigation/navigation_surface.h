#pragma once

#include "platform/object/layers.h"
#include "platform/render/bounding_box.h"
#include "platform/scene/transform.h"

namespace Platform {

/// How scenery becomes a navigation mesh.
struct BakeSettings {
    /// The finest detail. Halving it takes four times as long.
    float cellSize = 0.5f;
    /// The mesh keeps this far from walls, and out from under anything lower than this.
    float agentRadius = 0.5f, agentHeight = 2;
    /// In degrees.
    float maxSlope = 45;
    float stepHeight = 0.4f;
    LayerMask layers = ALL_LAYERS;

    bool operator==(const BakeSettings&) const = default;
};

/// Says where the navigation mesh lies and how fine it is, and has it baked as its scene loads. The newest one counts.
/// With none, all the scenery is baked when something first asks the way.
class NavigationSurface : public Component {
public:
    /// The mesh is baked in square tiles of so many cells a side, and only so many of them.
    static constexpr int TILE_CELLS = 64, MOST_TILES = 1 << 10;

    /// A box along the world's axes, from the object's position.
    Vector3 center, size{100, 50, 100};
    BakeSettings settings;

    BoundingBox Area() const;
    /// Why an area of that size cannot be baked at that cell size.
    static std::string TooLarge(Vector3 size, float cellSize);

    void Describe(Fields& fields) override;
    void AfterReading() const override;
    void Enabled() override;
    void FirstFrame() override;
    void Disabled() override;
};

/// A way between two places on the mesh that is not over it: a ladder, a jump. Agents cross it in a straight line.
/// Switching one on or off bakes the mesh again.
class OffMeshLink : public Component {
public:
    /// In the object's space.
    Vector3 start, end = FORWARD;
    bool bidirectional = true;

    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace Platform
