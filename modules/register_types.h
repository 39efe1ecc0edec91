#pragma once

#include "platform/object/registry.h"

namespace Tessera::Modules {

/// Adds the classes of every Tessera module.
void RegisterTypes(Platform::Registry& registry);

}  // namespace Tessera::Modules
