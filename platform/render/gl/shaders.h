#pragma once

#include <map>

#include "platform/content/quality_level.h"
#include "platform/render/gl/objects.h"

namespace Platform::Gl {

enum class Shader { Surface, ShadowCaster, Sky, Flat };

/// What a variant of a shader does. Each that is left out costs nothing.
enum Feature : unsigned {
    LIT = 1 << 0,
    SHADOWED = 1 << 1,
    SOFT_SHADOWS = 1 << 2,
    POINT_LIGHTS = 1 << 3,
    TEXTURED = 1 << 4,
    REFLECTIVE = 1 << 5,
    PROBED = 1 << 6,
    TRANSPARENT = 1 << 7,
    ADDITIVE = 1 << 8,
};

/// The shaders' attribute locations. An instance's matrix takes three.
enum Attribute : GLuint { POSITION, NORMAL, UV, COLOR, INSTANCE_ROWS, INSTANCE_COLOR = 7, INSTANCE_EMISSION };

enum TextureUnit : GLuint { IMAGE_UNIT, SHADOW_UNIT, PROBE_UNIT };

/// The shaders' one uniform block, member for member.
struct ViewUniforms {
    Matrix4 toClip, worldToShadow, clipToDirection;
    Vector4 eye;
    /// Its w is how far off a surface its shadow is looked up.
    Vector4 toSun;
    /// These three are linear, to be added up. The sky's are as authored.
    Vector4 sunLight, ambientSky, ambientGround;
    Vector4 skyColor, horizonColor;
    /// The share of fog is `distance * fogScale + fogOffset`.
    float fogScale = 0, fogOffset = 0;
    float shadowTexel = 0;
    int lightCount = 0;
    /// The position, and one over the square of the range.
    Vector4 lightPlaces[QualityLevel::MOST_POINT_LIGHTS];
    Vector4 lightColors[QualityLevel::MOST_POINT_LIGHTS];
};

/// Compiles each variant when it is first used. All of them give colours that are multiplied by their alpha.
class Shaders {
public:
    Shaders() = default;
    ~Shaders();

    void Use(Shader shader, unsigned features = 0);
    void SetUniforms(const ViewUniforms& uniforms);

private:
    std::map<std::pair<Shader, unsigned>, GLuint> programs;
    const Buffer uniformBuffer;
};

}  // namespace Platform::Gl
