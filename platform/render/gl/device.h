#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/frame_cost.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace Platform::Gl {

/// What the passes share: the shaders, the device's copies of meshes and textures, and the count of what is drawn.
class Device {
public:
    enum class Wrap { Clamp, Repeat };

    Device();

    /// Both send it to the device first, if it is new there or has changed.
    void Bind(const Mesh& mesh);
    void Bind(Texture& texture, Wrap wrap);

    /// From the bound vertex array.
    void DrawTriangles(Mesh::Part indices, std::uint32_t instanceCount = 1);

    /// Frees the copies of what no longer exists.
    void DropDeadCopies();
    void DropAllCopies();

    Shaders shaders;
    FrameCost cost;

private:
    struct MeshCopy {
        VertexArray layout;
        Buffer vertices, indices;
        std::optional<std::uint32_t> version;
    };

    struct TextureCopy {
        TextureName name;
        std::optional<std::uint32_t> version;
    };

    void Upload(Texture& texture);

    std::unordered_map<Ref<const Mesh>, MeshCopy> meshes;
    std::unordered_map<Ref<Texture>, TextureCopy> textures;
    const Sampler clamping, repeating;
    std::vector<Color32> premultiplied;
};

}  // namespace Platform::Gl
