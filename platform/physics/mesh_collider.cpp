/*
 * Builds a collision shape from a mesh's triangles with the object's scale applied to the
 * vertices, and gives null when there is no usable mesh or its size is refused.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/base/log.h"
#include "platform/object/fields.h"
#include "platform/physics/internal/shape.h"
#include "platform/render/mesh_renderer.h"

namespace Platform {

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", mesh);
}

std::shared_ptr<Physics::Shape> MeshCollider::MakeShape(Vector3 scale) const {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    // The collider's own mesh comes first. With neither that nor a renderer this is null, and the
    // test below catches it.
    const Ref<Mesh> source = mesh || !renderer ? mesh : renderer->mesh;
    if (!source || source->GetGeometry().indices.size() < 3) {
        Log::Warning("There is no mesh to collide with", Path());
        return nullptr;
    }
    // Measures the diagonal, repeated in x, y and z, so that a flat mesh does not count as having
    // no size: scaled sides of 3, 0 and 4 give 5.
    if (!CheckSize(Vector3(glm::length(source->Bounds().Size() * scale)))) return nullptr;

    const Geometry& geometry = source->GetGeometry();
    std::vector<Vector3> vertices;
    vertices.reserve(geometry.vertices.size());
    for (const Geometry::Vertex& vertex : geometry.vertices) vertices.push_back(vertex.position * scale);
    std::vector<int> indices(geometry.indices.begin(), geometry.indices.end());
    // A mirror turns every triangle over.
    if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(indices);
    return Physics::MakeMeshShape(std::move(vertices), std::move(indices));
}

}  // namespace Platform
