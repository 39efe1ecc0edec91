#pragma once

#include "core/tessera.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace Tessera::Core {

/// The camera on the object that `HookCamera` marks, if there is one.
Ref<Camera> HookedCamera();

/// What that camera shows under the mouse, at any distance.
std::optional<CastHit> RaycastUnderMouse();

}  // namespace Tessera::Core
