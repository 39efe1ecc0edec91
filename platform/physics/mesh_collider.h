#pragma once

#include "platform/physics/collider.h"

namespace Platform {

class Mesh;

/// The triangles of a mesh, for terrain and other scenery. It is a surface, with no inside. On a body that is not
/// kinematic, it collides as its convex hull.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Physics::Shape> MakeShape(Vector3 scale) const override;

    /// Without one of its own, it takes the mesh of its object's `MeshRenderer`.
    Ref<Mesh> mesh;
};

}  // namespace Platform
