/*
 * Holds the GLSL for surfaces, the sun's depth map, the sky and flat coloured drawing, and hands
 * out the text for a Shader value. A text is compiled twice, as a vertex and as a fragment stage,
 * behind a preamble of defines and the common part with its uniform block, attributes and sky
 * colour. The feature defines cut a surface down to the variant that is needed.
 */
#include "platform/render/gl/shader_sources.h"

// The game has to be playable on a software rasteriser, where the cost is all in the fragments. So light is worked out
// at the vertices, which is exact for flat faces, and a fragment only picks between the lit and the shaded colour.
namespace Platform::Gl {

// The View block has to match ViewUniforms byte for byte under std140: the three floats and
// lightCount fill one 16-byte slot, so the light arrays start on the boundary that vec4 needs. The
// locations match the Attribute enum. In WorldPosition the vector stands left of the matrix, so
// each component is the dot product with one row. Sky raises the cosine to the sun to the fourth
// power; 0.997 is then about 2.2 degrees off the sun and 0.994 about 3.1, which is the disc's soft
// rim.
const std::string_view COMMON_SOURCE = R"glsl(
precision highp float;
precision highp int;

layout(std140) uniform View {
    mat4 toClip, worldToShadow, clipToDirection;
    vec4 eye, toSun;
    vec4 sunLight, ambientSky, ambientGround;
    vec4 skyColor, horizonColor;
    float fogScale, fogOffset, shadowTexel;
    int lightCount;
    vec4 lightPlaces[MOST_POINT_LIGHTS], lightColors[MOST_POINT_LIGHTS];
};

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 instanceColor;
layout(location = 8) in vec4 instanceEmission;

vec4 WorldPosition() { return vec4(vec4(position, 1.0) * mat3x4(row0, row1, row2), 1.0); }
#else
#define VARYING in
out vec4 result;
uniform lowp sampler2D image;
#endif

// At the horizon and below, it is exactly the fog's colour.
vec3 Sky(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    float height = 1.0 - low * low * low * low;
    float glow = max(dot(direction, toSun.xyz), 0.0);
    glow *= glow;
    glow *= glow;
    float disc = smoothstep(0.994, 0.997, glow);
    return mix(horizonColor.rgb, skyColor.rgb + sunLight.rgb * (0.3 * glow * glow + disc), height);
}
)glsl";

namespace {

// SHADOWED needs LIT as well, since it reads `ambient` from that block. The vertices give a lit
// and a shaded colour, and Sunlit mixes them; its border term is 0 at 0.45 from the centre (0.45 *
// 20 - 9) and 1 at 0.5, so beyond the map all is lit. Point lights are added after the square
// root, and `reach` falls to 0 at the light's range, where squared * w is 1. Additive output has
// alpha 0 and fades to nothing in fog, while transparent output fades to the horizon colour.
constexpr std::string_view SURFACE = R"glsl(
VARYING vec4 litColor;
VARYING vec3 fromEye;
#ifdef TEXTURED
VARYING vec2 imagePoint;
#endif
#ifdef SHADOWED
VARYING vec3 shadedColor, shadowPoint;
#endif
#if defined(POINT_LIGHTS) || defined(REFLECTIVE)
VARYING vec3 facing;
flat VARYING vec4 albedoAndReflectivity;
#endif

#ifdef VERTEX
// Cofactors keep a normal square to its face under uneven scale, without an inverse.
vec3 WorldNormal() {
    mat3 cofactors = mat3(cross(row1.xyz, row2.xyz), cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    vec3 turned = normal * cofactors * (dot(row0.xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0);
    return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}

void main() {
    vec4 world = WorldPosition();
    gl_Position = toClip * world;
    fromEye = world.xyz - eye.xyz;
    vec3 worldNormal = WorldNormal();
    vec4 albedo = color * instanceColor;
    litColor = vec4(albedo.rgb + instanceEmission.rgb, albedo.a);
#ifdef LIT
    // Light adds up linearly, and the square root takes it back to the screen's scale.
    vec3 ambient = mix(ambientGround.rgb, ambientSky.rgb, worldNormal.y * 0.5 + 0.5);
    vec3 direct = sunLight.rgb * max(dot(worldNormal, toSun.xyz), 0.0);
    litColor.rgb = albedo.rgb * sqrt(ambient + direct) + instanceEmission.rgb;
#endif
#ifdef SHADOWED
    shadedColor = albedo.rgb * sqrt(ambient) + instanceEmission.rgb;
    // Lifted off the face, or a lookup near an edge would meet the far side of the same shape. Level ground is
    // lifted less, or light would creep in under the walls that stand on it.
    float lift = toSun.w * (1.0 - 0.7 * smoothstep(0.9, 1.0, worldNormal.y));
    shadowPoint = (worldToShadow * vec4(world.xyz + worldNormal * lift, 1.0)).xyz;
#endif
#ifdef TEXTURED
    imagePoint = uv;
#endif
#if defined(POINT_LIGHTS) || defined(REFLECTIVE)
    facing = worldNormal;
    albedoAndReflectivity = vec4(albedo.rgb, instanceEmission.a);
#endif
}
#else
#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;

float Sunlit() {
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.7, 0.3, 0.0) * shadowTexel, b = vec3(-0.3, 0.7, 0.0) * shadowTexel;
    float sunlit = 0.25 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                           texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b));
#else
    float sunlit = texture(shadowMap, shadowPoint);
#endif
    // Shadows fade out over the map's outer tenth.
    vec3 offCenter = abs(shadowPoint - 0.5);
    return max(sunlit, min(max(max(offCenter.x, offCenter.y), offCenter.z) * 20.0 - 9.0, 1.0));
}
#endif

#ifdef POINT_LIGHTS
vec3 PointLight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - eye.xyz - fromEye;
        float squared = dot(toLight, toLight) + 1e-4;
        float reach = max(1.0 - squared * lightPlaces[i].w, 0.0);
        sum += lightColors[i].rgb * (reach * reach * max(dot(facing, toLight), 0.0) * inversesqrt(squared));
    }
    return sum;
}
#endif

#ifdef PROBED
uniform lowp samplerCube probe;
#define MIRRORED(direction) texture(probe, direction).rgb
#else
#define MIRRORED(direction) Sky(direction)
#endif

void main() {
    vec4 surface = vec4(litColor.rgb, 1.0);
#ifdef SHADOWED
    surface.rgb = mix(shadedColor, surface.rgb, Sunlit());
#endif
#ifdef POINT_LIGHTS
    surface.rgb += albedoAndReflectivity.rgb * PointLight();
#endif
#ifdef TEXTURED
    surface *= texture(image, imagePoint);
#endif
    float distance = length(fromEye);
#ifdef REFLECTIVE
    surface.rgb = mix(surface.rgb, MIRRORED(reflect(fromEye / distance, facing)) * surface.a, albedoAndReflectivity.a);
#endif

    float fog = clamp(distance * fogScale + fogOffset, 0.0, 1.0);
#if defined(ADDITIVE)
    result = vec4(surface.rgb * (litColor.a * (1.0 - fog)), 0.0);
#elif defined(TRANSPARENT)
    result = vec4(mix(surface.rgb, horizonColor.rgb * surface.a, fog), surface.a) * litColor.a;
#else
    result = vec4(mix(surface.rgb, horizonColor.rgb, fog), 1.0);
#endif
}
#endif
)glsl";

// Depth is all that is wanted here, so the fragment stage is empty and writes no colour.
constexpr std::string_view SHADOW_CASTER = R"glsl(
void main() {
#ifdef VERTEX
    gl_Position = toClip * WorldPosition();
#endif
}
)glsl";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), and z equal to w puts them at depth
// 1, the far plane. The direction is the difference of two points on the pixel's line rather than
// a point less the eye, so it also holds for a parallel projection.
constexpr std::string_view SKY = R"glsl(
VARYING vec3 direction;

void main() {
#ifdef VERTEX
    // One triangle that covers the screen, as far away as can be.
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    vec4 near = clipToDirection * vec4(corner, -1.0, 1.0), middle = clipToDirection * vec4(corner, 0.0, 1.0);
    direction = middle.xyz / middle.w - near.xyz / near.w;
#else
    result = vec4(Sky(normalize(direction)), 1.0);
#endif
}
)glsl";

// Positions go straight through toClip, without instance rows. The tint is multiplied by its alpha
// at the vertices, so the texture has to be premultiplied too for the product to be.
constexpr std::string_view FLAT = R"glsl(
VARYING vec4 tint;
VARYING vec2 imagePoint;

void main() {
#if defined(VERTEX)
    gl_Position = toClip * vec4(position, 1.0);
    tint = vec4(color.rgb * color.a, color.a);
    imagePoint = uv;
#elif defined(TEXTURED)
    result = tint * texture(image, imagePoint);
#else
    result = tint;
#endif
}
)glsl";

}  // namespace

std::string_view SourceOf(Shader shader) {
    switch (shader) {
        case Shader::Surface: return SURFACE;
        case Shader::ShadowCaster: return SHADOW_CASTER;
        case Shader::Sky: return SKY;
        case Shader::Flat: return FLAT;
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return {};
}

}  // namespace Platform::Gl
