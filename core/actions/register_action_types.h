#pragma once

#include "platform/object/registry.h"

namespace Tessera::Core {

void RegisterActionTypes(Platform::Registry& registry);

}  // namespace Tessera::Core
