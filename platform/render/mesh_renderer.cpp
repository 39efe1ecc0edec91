/*
 * Shows a mesh with its blend shapes mixed in. `ShownMesh` gives the shared mesh itself until a
 * weight has been set, and from then on this renderer's own copy, which `Deform` remakes when the
 * mesh or the weights differ from those it was made from. Bounds and drawing both go through it,
 * so they agree on the form.
 */
#include "platform/render/mesh_renderer.h"

#include <utility>

#include "platform/object/fields.h"
#include "platform/render/draw_plan.h"
#include "platform/scene/transform.h"

namespace Platform {

float MeshRenderer::BlendShapeWeight(int shape) const {
    // A negative shape becomes a huge unsigned number, so it gives 0 as well.
    return std::size_t(shape) < blendShapeWeights.size() ? blendShapeWeights[shape] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    const std::size_t count = mesh ? mesh->GetGeometry().blendShapes.size() : 0;
    if (std::size_t(shape) >= count) return;
    // One weight for each of the present mesh's shapes. Those added start at 0, and any left over
    // from a mesh with more shapes are cut off.
    blendShapeWeights.resize(count);
    blendShapeWeights[shape] = weight;
}

void MeshRenderer::Deform() {
    const Geometry& source = mesh->GetGeometry();
    // The blend shapes are left out, as the copy already has them mixed in.
    Geometry mixed{source.vertices, source.indices, source.partStarts};
    for (std::size_t shape = 0; shape < source.blendShapes.size(); ++shape) {
        const float weight = BlendShapeWeight(int(shape));
        for (std::size_t i = 0; i < mixed.vertices.size(); ++i) {
            // Shapes add up, and weights are not clamped: 0.5 of an offset of (0, 2, 0) moves the
            // vertex by (0, 1, 0).
            mixed.vertices[i].position += source.blendShapes[shape].positions[i] * weight;
            mixed.vertices[i].normal += source.blendShapes[shape].normals[i] * weight;
        }
    }
    if (!deformed) deformed = Make<Mesh>();
    deformed->SetGeometry(std::move(mixed));
    // Kept with the weights, so that `ShownMesh` can tell when this result is out of date.
    deformedSource = mesh;
    deformedWeights = blendShapeWeights;
}

Mesh* MeshRenderer::ShownMesh() {
    if (!mesh || blendShapeWeights.empty()) return mesh.Get();
    if (deformedSource != mesh || deformedWeights != blendShapeWeights) Deform();
    return deformed.get();
}

BoundingBox MeshRenderer::WorldBounds() {
    const Mesh* shown = ShownMesh();
    return shown ? shown->Bounds().Transformed(GetTransform().WorldMatrix()) : BoundingBox();
}

void MeshRenderer::Submit(DrawPlan& plan) { plan.AddMesh(*this, *ShownMesh()); }

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
    fields("blendShapeWeights", blendShapeWeights);
}

}  // namespace Platform
