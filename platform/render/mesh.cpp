/*
 * Adds flat faces to geometry, and keeps a mesh's bounds and version in step with its geometry.
 * `SetGeometry` changes all three together, and `Create` goes through it too.
 */
#include "platform/render/mesh.h"

#include <utility>

namespace Platform {

void Geometry::AddFace(std::span<const Vertex> corners) {
    const auto first = std::uint32_t(vertices.size());
    // Starting from the last corner also drops a first corner that repeats it: A, B, C, A leaves
    // B, C, A. There must be at least one corner.
    Vector3 previous = corners.back().position;
    for (const Vertex& corner : corners) {
        if (!Approximately(corner.position, std::exchange(previous, corner.position))) vertices.push_back(corner);
    }

    Vector3 area;
    // A fan from the first vertex: four corners give 0, 1, 2 and 0, 2, 3. Each cross product is as
    // long as twice its triangle's area, so slivers hardly sway the normal.
    for (auto i = first + 2; i < vertices.size(); ++i) {
        indices.insert(indices.end(), {first, i - 1, i});
        const Vector3 apex = vertices[first].position;
        area += glm::cross(vertices[i - 1].position - apex, vertices[i].position - apex);
    }
    for (auto i = first; i < vertices.size(); ++i) vertices[i].normal = Normalized(area);
}

std::shared_ptr<Mesh> Mesh::Create(Geometry geometry) {
    const auto mesh = Make<Mesh>();
    mesh->SetGeometry(std::move(geometry));
    return mesh;
}

Geometry Mesh::SetGeometry(Geometry newGeometry) {
    ++version;
    bounds = {};
    // Measured before the move below takes the vertices away.
    for (const Geometry::Vertex& vertex : newGeometry.vertices) bounds.Include(vertex.position);
    return std::exchange(geometry, std::move(newGeometry));
}

Mesh::Part Mesh::GetPart(int index) const {
    // The first part has no entry in `partStarts`. With a start of 6 and 18 indices, part 0 is 6
    // indices from 0 and part 1 is 12 from 6. `index` must be below `PartCount()`.
    const std::uint32_t first = index == 0 ? 0 : geometry.partStarts[index - 1];
    const std::size_t end = index + 1 == PartCount() ? geometry.indices.size() : geometry.partStarts[index];
    return {first, std::uint32_t(end - first)};
}

std::optional<int> Mesh::FindBlendShape(std::string_view name) const {
    const auto found = std::ranges::find(geometry.blendShapes, name, &Geometry::BlendShape::name);
    if (found == geometry.blendShapes.end()) return {};
    return int(found - geometry.blendShapes.begin());
}

}  // namespace Platform
