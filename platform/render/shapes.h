#pragma once

#include "platform/render/mesh.h"

/// The built-in meshes, which load by these names as paths. Each is centred and fills a cube of side 1, so that an
/// object's scale is its size. They are faceted and low in triangles, since a model is made of many.
namespace Platform::Shapes {

Geometry Box();
Geometry Sphere();
/// Upright, and the exception: 2 high.
Geometry Capsule();
/// Upright.
Geometry Cylinder();
/// Its tip is up.
Geometry Cone();
/// A ramp that rises toward its back.
Geometry Wedge();
/// Level, and seen from above.
Geometry Plane();

}  // namespace Platform::Shapes
