#pragma once

#include "platform/object/registry.h"

namespace Platform {

/// Adds the platform's own classes and file types. The engine calls it.
void RegisterTypes(Registry& registry);

}  // namespace Platform
