/*
 * Declares the single call that adds the igniter types to a registry.
 */
#pragma once

#include "platform/object/registry.h"

namespace Tessera::Core {

void RegisterIgniterTypes(Platform::Registry& registry);

}  // namespace Tessera::Core
