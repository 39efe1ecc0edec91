#pragma once

#include "core/tessera.h"
#include "platform/scene/scene_object.h"

namespace Tessera::Core {

/// An empty tag is no tag, so nothing carries it.
inline bool CarriesTag(const SceneObject& object, std::string_view tag) { return !tag.empty() && object.Tag() == tag; }

}  // namespace Tessera::Core
