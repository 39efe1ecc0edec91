/*
 * Draws what a camera sees into a colour target, and reflection probes into cube textures, by one
 * shared route: plan the batches, upload their instances, draw them. For a camera the sun's depth
 * map comes first, since it completes the uniforms that the picture is shaded with; probes skip it
 * and so have no shadows. The plan and the instance buffer are overwritten for each view, so a
 * view has to be drawn before the next is planned. Depth writes are off after a view, and clearing
 * turns them on again.
 */
#include "platform/render/gl/scene_pass.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/gl/view_uniforms.h"
#include "platform/render/lighting.h"
#include "platform/render/quality.h"
#include "platform/render/reflection_probe.h"
#include "platform/scene/transform.h"

namespace Platform::Gl {
namespace {

using Blend = Material::Blend;

constexpr int CUBE_FACES = 6, LARGEST_PROBE = 1024;
constexpr float SHADOW_LIFT_TEXELS = 1;

// Depth writes go on first because glClear obeys the depth mask, which DrawView leaves off.
// Without a colour the old pixels stay.
void Clear(std::optional<Color> color) {
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void BindTexture(TextureUnit unit, GLenum kind, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, texture);
}

// OpenGL ES 3.0 has no base instance, so a batch starts at its first instance by a byte offset:
// with `first` at 10, the rows are read from 10 * sizeof(Instance) onwards. The pointers refer to
// the buffer that is bound to GL_ARRAY_BUFFER at the time of the call.
void PointAtInstances(std::uint32_t first) {
    using Instance = DrawPlan::Instance;
    const auto point = [first](GLuint location, GLenum type, std::size_t offset) {
        SetAttribute(location, 4, type, sizeof(Instance), first * sizeof(Instance) + offset);
        glVertexAttribDivisor(location, 1);
    };
    for (const GLuint row : {0, 1, 2}) point(INSTANCE_ROWS + row, GL_FLOAT, row * sizeof(Vector4));
    point(INSTANCE_COLOR, GL_UNSIGNED_BYTE, offsetof(Instance, color));
    point(INSTANCE_EMISSION, GL_UNSIGNED_BYTE, offsetof(Instance, emission));
}

}  // namespace

void ScenePass::UpdateProbes() {
    std::erase_if(probes, [](const auto& entry) { return !entry.first; });
    for (const ReflectionProbe* probe : ReflectionProbe::All()) {
        ProbePicture& picture = probes[probe];
        // A new entry holds 0, so a probe whose latest render is also 0 is passed over.
        if (picture.render == probe->LatestRender()) continue;
        // While this is 0, BindSurface leaves the picture out, so a surface cannot sample the cube
        // that is being drawn into. If drawing throws, it stays 0 and the next update tries again.
        picture.render = 0;
        picture.cube.emplace(Clamp(probe->resolution, 1, LARGEST_PROBE));
        for (int face = 0; face < CUBE_FACES; ++face) {
            const View view =
                View::OfCubeFace(probe->GetTransform().Position(), face, probe->farClip, probe->cullingMask);
            picture.cube->Bind(face);
            Clear(BLACK);
            DrawView(view, MakeViewUniforms(view, Quality::Current().pointLights), true);
        }
        picture.render = probe->LatestRender();
    }
}

void ScenePass::Draw(const Camera& camera, const ColorTarget& target) {
    const View view = View::Of(camera);
    ViewUniforms uniforms = MakeViewUniforms(view, Quality::Current().pointLights);
    DrawShadows(view, uniforms);
    target.Bind();
    Clear(camera.background == Camera::Background::Color ? std::optional(camera.backgroundColor) : std::nullopt);
    DrawView(view, uniforms, camera.background == Camera::Background::Sky);
}

void ScenePass::DrawShadows(const View& view, ViewUniforms& uniforms) {
    const Light* sun = Light::Sun();
    const int resolution = std::min(Quality::Current().shadowResolution, Limit(GL_MAX_TEXTURE_SIZE));
    const float distance = Environment::Current().shadowDistance;
    // Leaving early keeps shadowTexel at 0, and BindSurface then leaves the shadow features out.
    if (!sun || !sun->castShadows || resolution <= 0 || distance <= 0) return;

    const View sunView = View::OfSun(sun->GetTransform().Rotation(), view, distance, resolution);
    if (!shadowMap || shadowMap->resolution != resolution) shadowMap.emplace(resolution);
    shadowMap->Bind();
    Clear({});
    Plan(sunView, DrawPlan::Purpose::Shadows);
    device.shaders.SetUniforms({.toClip = sunView.WorldToClip()});
    device.shaders.Use(Shader::ShadowCaster);

    // Only the faces turned from the sun are drawn. Lit faces then cannot shade themselves, and the ground, which is
    // most of what the sun sees, costs next to nothing. A sheet has no far side, so it is pushed back instead.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (const DrawPlan::Batch& batch : plan.Batches()) {
        batch.state.doubleSided ? glPolygonOffset(2, 4) : glPolygonOffset(0, -4);
        DrawBatch(batch, sunView);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // DrawBatch turns culling on and off but does not choose the face, so the usual one has to be
    // put back.
    glCullFace(GL_BACK);

    // Takes -1..1 to 0..1, as texture lookups need: -1 * 0.5 + 0.5 = 0 and 1 * 0.5 + 0.5 = 1.
    const Matrix4 clipToTexture = glm::scale(glm::translate(Matrix4(1), Vector3(0.5f)), Vector3(0.5f));
    uniforms.worldToShadow = clipToTexture * sunView.WorldToClip();
    // A distance of 50 over 1000 texels gives a lift of 0.05.
    uniforms.toSun.w = SHADOW_LIFT_TEXELS * distance / float(resolution);
    uniforms.shadowTexel = 1 / float(resolution);
    BindTexture(SHADOW_UNIT, GL_TEXTURE_2D, shadowMap->texture);
}

void ScenePass::DrawView(const View& view, const ViewUniforms& uniforms, bool withSky) {
    Plan(view, DrawPlan::Purpose::Picture);
    device.shaders.SetUniforms(uniforms);
    const auto draw = [&](bool opaque) {
        for (const DrawPlan::Batch& batch : plan.Batches()) {
            if ((batch.state.blend == Blend::Opaque) != opaque) continue;
            device.shaders.Use(Shader::Surface, BindSurface(batch.state, uniforms));
            DrawBatch(batch, view);
        }
    };

    draw(true);
    // From here on things are still tested against the opaque depth but leave none of their own,
    // so blended batches do not hide each other.
    glDepthMask(GL_FALSE);
    if (withSky) DrawSky();  // After the opaque things, to fill only what they left.
    glEnable(GL_BLEND);
    draw(false);
}

void ScenePass::DrawSky() {
    glDisable(GL_CULL_FACE);
    device.shaders.Use(Shader::Sky);
    // The shader works out the corners from gl_VertexID, so there are no attributes to read.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++device.cost.drawCalls;
    ++device.cost.triangles;
}

void ScenePass::Plan(const View& view, DrawPlan::Purpose purpose) {
    plan.Build(view, purpose);
    Fill(GL_ARRAY_BUFFER, instances, plan.Instances(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

unsigned ScenePass::BindSurface(const DrawPlan::State& state, const ViewUniforms& uniforms) {
    unsigned features = 0;
    if (state.blend == Blend::Transparent) features |= TRANSPARENT;
    if (state.blend == Blend::Additive) features |= ADDITIVE;
    if (state.lit) features |= LIT;
    if (state.lit && uniforms.lightCount > 0) features |= POINT_LIGHTS;
    if (state.reflective) features |= REFLECTIVE;
    if (state.shadowed && uniforms.shadowTexel > 0) {
        features |= SHADOWED | (Quality::Current().softShadows ? SOFT_SHADOWS : 0u);
    }
    if (state.texture) {
        features |= TEXTURED;
        device.Bind(*state.texture, Device::Wrap::Repeat);
    }
    if (const auto picture = probes.find(state.probe); picture != probes.end() && picture->second.render != 0) {
        features |= PROBED;
        BindTexture(PROBE_UNIT, GL_TEXTURE_CUBE_MAP, picture->second.cube->texture);
    }
    return features;
}

void ScenePass::DrawBatch(const DrawPlan::Batch& batch, const View& view) {
    SetEnabled(GL_CULL_FACE, !batch.state.doubleSided);
    // Mirroring turns the winding round, and two mirrorings cancel out: CW is the front when batch
    // and view are both mirrored or neither is, CCW when just one is.
    glFrontFace(batch.state.mirrored == view.IsMirrored() ? GL_CW : GL_CCW);
    device.Bind(*batch.state.mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    PointAtInstances(batch.firstInstance);
    device.DrawTriangles(batch.indices, batch.instanceCount);
}

}  // namespace Platform::Gl
