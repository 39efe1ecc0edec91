/*
 * Declares the call that adds the animation types to a registry.
 */
#pragma once

namespace Platform {

class Registry;

void RegisterAnimationTypes(Registry& registry);

}  // namespace Platform
