#pragma once

#include "platform/object/layers.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace Platform {

/// Beside a camera, lets pointer events reach the colliders that the camera shows.
class PhysicsRaycaster final : public Component {
public:
    LayerMask eventMask = DEFAULT_RAY_LAYERS;

    /// The nearest hit of any that is enabled.
    static PointerHit RaycastAll(Vector2 point);

    void Enabled() override;
    void Disabled() override;
    void Describe(Fields& fields) override;
};

/// Tells the `MouseOverHandler`s of the collider that the main camera shows under the mouse.
void SendMouseOverNotices();

}  // namespace Platform
