#pragma once

#include "platform/object/registry.h"

namespace Tessera {

/// Adds the classes and start-up hooks of Tessera's core.
void RegisterTypes(Platform::Registry& registry);

}  // namespace Tessera
