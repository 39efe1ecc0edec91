#pragma once

#include "platform/object/registry.h"

namespace Gunship {

/// Adds the game's classes and start-up hooks.
void RegisterTypes(Platform::Registry& registry);

}  // namespace Gunship
