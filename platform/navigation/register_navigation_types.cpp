/*
 * Adds the surface, link and agent types of navigation to the given registry, all in one call.
 */
#include "platform/navigation/register_navigation_types.h"

#include "platform/navigation/navigation_agent.h"
#include "platform/navigation/navigation_surface.h"
#include "platform/object/registry.h"

namespace Platform {

void RegisterNavigationTypes(Registry& registry) { registry.Add<NavigationSurface, OffMeshLink, NavigationAgent>(); }

}  // namespace Platform
