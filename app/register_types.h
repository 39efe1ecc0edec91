#pragma once

#include "platform/object/registry.h"

namespace App {

/// Adds every layer above the platform.
void RegisterTypes(Platform::Registry& registry);

}  // namespace App
