/*
 * Declares the registration call for the camera types; a forward declaration of `Registry` is
 * enough for a reference.
 */
#pragma once

namespace Platform {
class Registry;
}

namespace Tessera::Cameras {

void RegisterCameraTypes(Platform::Registry& registry);

}  // namespace Tessera::Cameras
