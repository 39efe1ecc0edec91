/*
 * Works out the numbers that shaders need for one view: its matrices, the sky and fog, the sun and
 * the nearest point lights. Colours that the shader sums before its square root are squared here;
 * the sky, horizon and point light colours are not. The shadow members stay at their defaults for
 * the shadow pass to fill in.
 */
#include "platform/render/gl/view_uniforms.h"

#include "platform/render/lighting.h"
#include "platform/scene/transform.h"

namespace Platform::Gl {
namespace {

Vector4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

/// Squaring is near enough to the screen's curve, and the shader can undo it cheaply.
Vector4 Linear(Color color) { return ToVector(color * color); }

void SetPointLights(ViewUniforms& uniforms, const View& view, int most) {
    const Frustum frustum(view.WorldToClip());
    const auto distanceOf = [&](Vector4 place) { return SquaredLength(Vector3(place) - view.eye); };
    for (const Light* light : Light::All()) {
        if (light->kind != Light::Kind::Point || light->range <= 0 || light->intensity <= 0) continue;
        const Vector3 position = light->GetTransform().Position();
        // Tests a box around the light's reach, so a light outside the view still counts if its
        // range may enter it.
        if (!frustum.Touches({position - light->range, position + light->range})) continue;

        // Insertion into a list that is sorted by distance, and whose far end drops off.
        Vector4 place(position, 1 / (light->range * light->range)), color = ToVector(light->color) * light->intensity;
        // With room for 2 and squared distances 1 and 9 held, a light at 4 skips the first and
        // swaps with the second, and 9 runs off the end; the count stays at 2.
        for (int i = 0; i < most; ++i) {
            const bool isFree = i == uniforms.lightCount;
            if (!isFree && distanceOf(uniforms.lightPlaces[i]) <= distanceOf(place)) continue;
            std::swap(uniforms.lightPlaces[i], place);
            std::swap(uniforms.lightColors[i], color);
            if (isFree) break;
        }
        uniforms.lightCount = std::min(uniforms.lightCount + 1, most);
    }
}

}  // namespace

ViewUniforms MakeViewUniforms(const View& view, int mostPointLights) {
    const Atmosphere& air = Environment::Current();
    // Cutting worldToView down to 3x3 drops the eye's position from clipToDirection, so the sky
    // does not shift as the eye moves.
    ViewUniforms uniforms{.toClip = view.WorldToClip(),
                          .clipToDirection = glm::inverse(view.projection * Matrix4(glm::mat3(view.worldToView))),
                          .eye = {view.eye, 1},
                          .ambientSky = Linear(air.ambientSky),
                          .ambientGround = Linear(air.ambientGround),
                          .skyColor = ToVector(air.skyColor),
                          .horizonColor = ToVector(air.horizonColor)};
    // A start of 20 and an end of 120 give 0.01 and -0.2, so fog is 0.5 at 70. Otherwise both stay
    // 0, which means no fog.
    if (air.fogEnd > air.fogStart) {
        uniforms.fogScale = 1 / (air.fogEnd - air.fogStart);
        uniforms.fogOffset = -air.fogStart * uniforms.fogScale;
    }
    if (const Light* sun = Light::Sun()) {
        uniforms.toSun = {-sun->GetTransform().Forward(), 0};
        uniforms.sunLight = Linear(sun->color) * std::max(sun->intensity, 0.0f);
    }
    // The clamp keeps the insertion within the uniform arrays.
    SetPointLights(uniforms, view, Clamp(mostPointLights, 0, QualityLevel::MOST_POINT_LIGHTS));
    return uniforms;
}

}  // namespace Platform::Gl
