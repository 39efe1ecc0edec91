#pragma once

#include "platform/object/registry.h"

namespace Console {

/// Adds the debug console.
void RegisterTypes(Platform::Registry& registry);

}  // namespace Console
