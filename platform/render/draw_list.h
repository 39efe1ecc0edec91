#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/texture.h"

namespace Platform {

/// Flat, textured, coloured triangles, drawn in the order they were added and from both sides. Neighbours that share
/// a texture and a clip share a draw call. Clearing keeps the memory, so a list that is refilled stops allocating.
class DrawList {
public:
    struct Vertex {
        /// Z matters only to a list that is placed in the world.
        Vector3 position;
        /// (0, 0) is the texture's bottom left.
        Vector2 uv;
        Color32 color;
    };

    /// Screen pixels from the bottom left. A list that is placed in the world is not clipped.
    struct Clip {
        Vector2 min, max;

        bool operator==(const Clip&) const = default;
    };

    struct Batch {
        Ref<Texture> texture;
        std::optional<Clip> clip;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    /// Also forgets the texture and the clip.
    void Clear();

    /// For the triangles added from now on. No texture is plain white.
    void SetTexture(Ref<Texture> newTexture) { texture = newTexture; }
    void SetClip(std::optional<Clip> newClip) { clip = newClip; }

    /// The corners in order round the edge.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Gives the index of the first, for `AddTriangle`.
    std::uint32_t AddVertices(std::span<const Vertex> added);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    Ref<Texture> texture;
    std::optional<Clip> clip;
};

/// The draw lists of one picture. It borrows them until that picture is drawn.
struct DrawQueue {
    struct Placed {
        const DrawList* list;
        Matrix4 toWorld;
        /// Only cameras that see this layer draw it.
        int layer = 0;
        /// Whether the scene hides what is behind it.
        bool depthTested = true;
    };

    /// Drawn by each camera after its scene, the farthest first.
    std::vector<Placed> inWorld;
    /// In screen pixels, over every camera, in this order.
    std::vector<const DrawList*> overlays;
};

}  // namespace Platform
