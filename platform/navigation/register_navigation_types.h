/*
 * Declares the call that adds the navigation types to a registry.
 */
#pragma once

namespace Platform {

class Registry;

void RegisterNavigationTypes(Registry& registry);

}  // namespace Platform
