/*
 * Declares the call that adds this module's types to a registry.
 */
#pragma once

namespace Platform {
class Registry;
}

namespace Tessera::Behavior {

void RegisterBehaviorTypes(Platform::Registry& registry);

}  // namespace Tessera::Behavior
