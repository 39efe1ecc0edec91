/*
 * Draws lists of flat triangles, either placed in the world and sorted for a view, or as overlays
 * in the order given. Both ways end in Draw, which uploads a whole list into one pair of reused
 * buffers and makes one call for each batch. It leaves blending on, and culling and depth writes
 * off, so whatever draws next has to set its own state.
 */
#include "platform/render/gl/flat_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform::Gl {
namespace {

/// Beyond any screen, and well within an int.
constexpr float FARTHEST_PIXEL = 1 << 20;

void SetClip(const std::optional<DrawList::Clip>& clip) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // Edges are rounded, not widths, so clips that share an edge neither overlap nor leave a gap:
    // 10.4 to 20.6 becomes 10 to 21, a width of 11. A reversed clip gets size 0, as OpenGL rejects
    // negative ones.
    const auto pixel = [](float place) { return TruncateToInt(Clamp(place + 0.5f, 0, FARTHEST_PIXEL)); };
    const int left = pixel(clip->min.x), bottom = pixel(clip->min.y);
    glScissor(left, bottom, std::max(pixel(clip->max.x) - left, 0), std::max(pixel(clip->max.y) - bottom, 0));
}

}  // namespace

FlatPass::FlatPass(Device& device) : device(device) {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(layout);
    // The attribute pointers remember the buffer bound at this moment. Later fills replace its
    // contents but not its name, so the layout is set up only once.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(POSITION, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(UV, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void FlatPass::DrawInWorld(std::span<const DrawQueue::Placed> lists, const View& view) {
    order.clear();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (!view.layers.Has(lists[i].layer)) continue;
        // The fourth column is the list's origin. Negated squares sort the farthest first, and the
        // index keeps lists at equal distance in queue order.
        order.emplace_back(-SquaredLength(Vector3(lists[i].toWorld[3]) - view.eye), i);
    }
    std::ranges::sort(order);
    for (const auto& [nearness, i] : order) {
        SetEnabled(GL_DEPTH_TEST, lists[i].depthTested);
        Draw(*lists[i].list, view.WorldToClip() * lists[i].toWorld, Clips::Ignore);
    }
}

void FlatPass::DrawOverlays(std::span<const DrawList* const> lists, Vector2 screenSize) {
    Matrix4 toClip = glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y);
    // With this column zero, a vertex's z has no effect and its depth comes out as 0, the middle
    // of the clip range.
    toClip[2] = {};  // Nothing on the screen is too near or too far.
    glDisable(GL_DEPTH_TEST);
    for (const DrawList* list : lists) Draw(*list, toClip, Clips::Apply);
}

void FlatPass::Draw(const DrawList& list, const Matrix4& toClip, Clips clips) {
    if (list.Batches().empty()) return;
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    device.shaders.SetUniforms({.toClip = toClip});
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, vertices, list.Vertices(), GL_STREAM_DRAW);
    // The index buffer's binding belongs to the bound vertex array, so the layout has to be bound
    // by now.
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices(), GL_STREAM_DRAW);

    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) device.Bind(*batch.texture, Device::Wrap::Clamp);
        device.shaders.Use(Shader::Flat, batch.texture ? TEXTURED : 0u);
        if (clips == Clips::Apply) SetClip(batch.clip);
        device.DrawTriangles({batch.firstIndex, batch.indexCount});
    }
    // The scissor would also cut later clears and copies between framebuffers.
    SetClip({});
}

}  // namespace Platform::Gl
