/*
 * Gathers triangles into one vertex array and one index array, and cuts the indices into batches.
 * A new texture or clip takes effect only when the next triangle arrives, so setting one and
 * drawing nothing leaves no empty batch.
 */
#include "platform/render/draw_list.h"

namespace Platform {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    texture = {};
    clip.reset();
}

void DrawList::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const Vertex corners[] = {a, b, c, d};
    const std::uint32_t first = AddVertices(corners);
    AddTriangle(first, first + 1, first + 2);
    // Both triangles share the diagonal from a to c, so a quad costs four vertices and six
    // indices.
    AddTriangle(first, first + 2, first + 3);
}

std::uint32_t DrawList::AddVertices(std::span<const Vertex> added) {
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    return first;
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Only the last batch is compared, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, std::uint32_t(indices.size())});
    }
    indices.insert(indices.end(), {a, b, c});
    batches.back().indexCount += 3;
}

}  // namespace Platform
