/*
 * Finds the hooked camera and casts a ray from it through the mouse.
 */
#include "core/services/hooked_camera.h"

#include "core/services/hooks.h"
#include "platform/input/input.h"

namespace Tessera::Core {

Ref<Camera> HookedCamera() {
    const Ref<HookCamera> hook = HookCamera::Instance();
    return hook ? hook->Get<Camera>() : nullptr;
}

std::optional<CastHit> RaycastUnderMouse() {
    const Ref<Camera> camera = HookedCamera();
    // No camera gives the same answer as a ray that hits nothing.
    return camera ? Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition())) : std::nullopt;
}

}  // namespace Tessera::Core
