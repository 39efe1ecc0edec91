#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/camera.h"
#include "platform/render/draw_plan.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/targets.h"

namespace Platform::Gl {

/// Draws the world's renderers and its sky, and keeps the shadow map and the probes' pictures that they need.
class ScenePass {
public:
    explicit ScenePass(Device& device) : device(device) {}

    /// Takes the pictures that reflection probes have asked for.
    void UpdateProbes();
    void Draw(const Camera& camera, const ColorTarget& target);

private:
    struct ProbePicture {
        std::optional<CubeTarget> cube;
        /// Which of the probe's renders it holds; 0 while it is being drawn.
        int render = 0;
    };

    /// Fills in the uniforms for them, unless there are none to draw.
    void DrawShadows(const View& view, ViewUniforms& uniforms);
    void DrawView(const View& view, const ViewUniforms& uniforms, bool withSky);
    void DrawSky();

    void Plan(const View& view, DrawPlan::Purpose purpose);
    /// Gives the shader features that go with what it bound.
    unsigned BindSurface(const DrawPlan::State& state, const ViewUniforms& uniforms);
    void DrawBatch(const DrawPlan::Batch& batch, const View& view);

    Device& device;
    DrawPlan plan;
    const Buffer instances;
    const VertexArray noVertices;
    std::optional<ShadowMap> shadowMap;
    std::unordered_map<Ref<const ReflectionProbe>, ProbePicture> probes;
};

}  // namespace Platform::Gl
