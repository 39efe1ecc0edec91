/*
 * Declares the call that adds the service types to a registry.
 */
#pragma once

namespace Platform {

class Registry;

void RegisterServiceTypes(Registry& registry);

}  // namespace Platform
