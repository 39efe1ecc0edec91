/*
 * Declares the function that enters the UI types into a registry.
 */
#pragma once

namespace Platform {

class Registry;

void RegisterUiTypes(Registry& registry);

}  // namespace Platform
