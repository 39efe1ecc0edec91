#include "platform/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

constexpr float CUBE_NEAR_CLIP = 0.1f;
/// How far the sun's view reaches toward the sun and away from it, in half-widths. Low sun throws shadows from afar.
constexpr float SUN_DEPTH = 3;
/// How far its centre is ahead of the viewer. Under 1, so that the viewer is inside the margin where shadows fade.
constexpr float SUN_LEAD = 0.85f;

/// The directions of a cube face's two texture axes, and the way it looks.
constexpr Vector3 CUBE_AXES[6][3] = {{{0, 0, -1}, {0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
                                     {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
                                     {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};

Matrix4 WorldToView(const glm::mat3& axes, Vector3 eye) {
    Matrix4 matrix(glm::transpose(axes));
    matrix[3] = Vector4(-eye * axes, 1);
    return matrix;
}

}  // namespace

View View::Of(const Camera& camera) {
    return {camera.GetTransform().Position(), camera.WorldToView(), camera.Projection(), camera.cullingMask};
}

View View::OfSun(Quaternion sunRotation, const View& viewer, float distance, int resolution) {
    const glm::mat3 axes = glm::mat3_cast(sunRotation);
    const float half = distance / 2, texel = distance / float(resolution);
    const Vector3 wanted = viewer.eye + viewer.Forward() * half * SUN_LEAD;
    const Vector3 center = axes * (glm::round(wanted * axes / texel) * texel);
    return {center, WorldToView(axes, center),
            glm::orthoLH_NO(-half, half, -half, half, -half * SUN_DEPTH, half * SUN_DEPTH), viewer.layers};
}

View View::OfCubeFace(Vector3 center, int face, float farClip, LayerMask layers) {
    const auto& [across, up, forward] = CUBE_AXES[face];
    return {center, WorldToView({across, up, forward}, center),
            glm::perspectiveLH_NO(PI / 2, 1.0f, CUBE_NEAR_CLIP, std::max(farClip, CUBE_NEAR_CLIP * 2)), layers};
}

}  // namespace Platform
