/*
 * Declares how physics adds its component types to a registry.
 */
#pragma once

namespace Platform {

class Registry;

void RegisterPhysicsTypes(Registry& registry);

}  // namespace Platform
