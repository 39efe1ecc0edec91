#pragma once

#include "platform/render/gl/shaders.h"
#include "platform/render/view.h"

namespace Platform::Gl {

/// The world's light and air as `view` needs them, with the nearest of the point lights that it can see. No shadows.
ViewUniforms MakeViewUniforms(const View& view, int mostPointLights);

}  // namespace Platform::Gl
