/*
 * Casts a ray under the mouse when the key is released, and stores the object and fires if the ray
 * hit it.
 */
#include "core/igniters/mouse_over_igniters.h"

#include "core/services/hooked_camera.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"

namespace Tessera::Core {

void IgniterCursorRaycast::Describe(Fields& fields) {
    Igniter::Describe(fields);
    fields("key", key);
    fields("storeCollider", storeCollider);
}

void IgniterCursorRaycast::FrameStep() {
    if (!Input::WasReleased(key)) return;
    const std::optional<CastHit> hit = RaycastUnderMouse();
    // Owners are compared, not colliders, so a hit on any collider of this object will do.
    if (!hit || &hit->collider->Owner() != &Owner()) return;
    storeCollider.Set(Ref(Owner()), Owner());
    ExecuteTrigger();
}

}  // namespace Tessera::Core
