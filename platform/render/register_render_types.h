/*
 * Declares the call that makes the rendering types known to a Registry.
 */
#pragma once

namespace Platform {

class Registry;

void RegisterRenderTypes(Registry& registry);

}  // namespace Platform
