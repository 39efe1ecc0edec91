/*
 * Declares the call that adds the condition types to a registry.
 */
#pragma once

#include "platform/object/registry.h"

namespace Tessera::Core {

void RegisterConditionTypes(Platform::Registry& registry);

}  // namespace Tessera::Core
