#pragma once

#include "platform/render/renderer.h"

namespace Platform {

/// Draws a mesh where its object is.
class MeshRenderer final : public Renderer {
public:
    Ref<Mesh> mesh;

    /// By the index that `Mesh::FindBlendShape` gives. 0 leaves the shape out, and 1 is all of it.
    float BlendShapeWeight(int shape) const;
    /// Passes over a shape that the mesh does not have.
    void SetBlendShapeWeight(int shape, float weight);

    /// The mesh with the blend shapes mixed in; null without one.
    Mesh* ShownMesh();
    BoundingBox WorldBounds() override;
    void Submit(DrawPlan& plan) override;

    void Describe(Fields& fields) override;

private:
    void Deform();

    std::vector<float> blendShapeWeights;

    /// What `deformed` was last made from.
    std::vector<float> deformedWeights;
    Ref<Mesh> deformedSource;
    std::shared_ptr<Mesh> deformed;
};

}  // namespace Platform
