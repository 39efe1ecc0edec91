#pragma once

#include "platform/base/event.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"

namespace Platform {

/// A laser beam along its object's forward axis. Between `OnSpawned` and `OnDespawned` it casts every frame, draws
/// itself up to what it meets, and reports that at intervals.
class Beam : public Component {
public:
    LayerMask layerMask = DEFAULT_RAY_LAYERS;
    float maxBeamLength = 100;
    float hitInterval = 0.1f;
    /// Each is stretched over the beam.
    std::vector<Ref<LineRenderer>> lines;
    /// Shown where it meets something.
    Ref<SceneObject> tip;

    Event<const CastHit&> onHit;

    void OnSpawned();
    void OnDespawned() { burning = false; }

    void LateStep() override;
    void Describe(Fields& fields) override;

private:
    void Draw(Vector3 from, Vector3 to, bool touches);

    bool burning = false;
    float untilReport = 0;
};

}  // namespace Platform
