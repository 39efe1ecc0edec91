#pragma once

#include <string_view>

#include "platform/render/gl/shaders.h"

namespace Platform::Gl {

/// GLSL that every shader starts with.
extern const std::string_view COMMON_SOURCE;

/// Both stages in one text: `VERTEX` is defined for the first, and `VARYING` is what it hands to the second.
std::string_view SourceOf(Shader shader);

}  // namespace Platform::Gl
