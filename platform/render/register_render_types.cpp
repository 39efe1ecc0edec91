/*
 * Fills a Registry with what rendering offers: its types, the loaders for file extensions, and the
 * built-in assets. The helpers before the registration give loaders and makers a common signature
 * that returns a shared `Asset`, whatever type they really make. Built-in assets are registered as
 * functions, not as finished objects.
 */
#include "platform/render/register_render_types.h"

#include "platform/object/registry.h"
#include "platform/render/camera.h"
#include "platform/render/gltf.h"
#include "platform/render/lighting.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/reflection_probe.h"
#include "platform/render/shapes.h"
#include "platform/render/terrain.h"
#include "platform/render/video_player.h"

namespace Platform {
namespace {

// Hands the bytes on by move, and turns the pointer to `T` into one to `Asset`.
template <class T>
std::shared_ptr<Asset> Decode(std::string_view path, std::string bytes) {
    return T::Decode(path, std::move(bytes));
}

std::shared_ptr<Asset> DecodeGltf(std::string_view path, std::string bytes) {
    return Mesh::Create(ReadGltf(path, bytes));
}

// The shape is a template argument, so that each instance is a plain function with no captured
// state.
template <Geometry (*Shape)()>
std::shared_ptr<Asset> MakeShape() {
    return Mesh::Create(Shape());
}

std::shared_ptr<Asset> MakeDefaultUnlit() {
    const auto material = Make<Material>();
    material->unlit = material->doubleSided = true;
    material->blend = Material::Blend::Transparent;
    return material;
}

}  // namespace

void RegisterRenderTypes(Registry& registry) {
    registry.Add<Camera, Environment, Light, LineRenderer, Material, MeshRenderer, ReflectionProbe, Sprite, Terrain,
                 TrailRenderer, VideoPlayer>();

    // Both extensions are registered twice, for `Texture` and for `Sprite`, so the extension alone
    // does not settle which loader applies.
    for (const char* extension : {".png", ".svg"}) {
        registry.AddFileType<Texture>(extension, Decode<Texture>);
        registry.AddFileType<Sprite>(extension, Decode<Sprite>);
    }
    for (const char* extension : {".gltf", ".glb"}) registry.AddFileType<Mesh>(extension, DecodeGltf);
    registry.AddFileType<VideoClip>(".ogv", Decode<VideoClip>);

    registry.builtIns.Add("Box", MakeShape<Shapes::Box>);
    registry.builtIns.Add("Sphere", MakeShape<Shapes::Sphere>);
    registry.builtIns.Add("Capsule", MakeShape<Shapes::Capsule>);
    registry.builtIns.Add("Cylinder", MakeShape<Shapes::Cylinder>);
    registry.builtIns.Add("Cone", MakeShape<Shapes::Cone>);
    registry.builtIns.Add("Wedge", MakeShape<Shapes::Wedge>);
    registry.builtIns.Add("Plane", MakeShape<Shapes::Plane>);
    registry.builtIns.Add(std::string(Material::DEFAULT_UNLIT), MakeDefaultUnlit);
}

}  // namespace Platform
