#pragma once

#include <string_view>

#include "platform/render/mesh.h"

namespace Platform {

/// Joins all the triangles in the scene of a `.gltf` or `.glb` file, with a part for each primitive and a blend shape
/// for each morph target. A material gives its base colour to the vertices. Throws `Error` when the file is damaged.
Geometry ReadGltf(std::string_view path, std::string_view bytes);

}  // namespace Platform
