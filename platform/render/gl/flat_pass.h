#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/device.h"
#include "platform/render/view.h"

namespace Platform::Gl {

/// Draws draw lists into the bound target.
class FlatPass {
public:
    explicit FlatPass(Device& device);

    void DrawInWorld(std::span<const DrawQueue::Placed> lists, const View& view);
    void DrawOverlays(std::span<const DrawList* const> lists, Vector2 screenSize);

private:
    enum class Clips { Ignore, Apply };

    void Draw(const DrawList& list, const Matrix4& toClip, Clips clips);

    Device& device;
    const VertexArray layout;
    const Buffer vertices, indices;
    /// Minus the square of the distance, and the index.
    std::vector<std::pair<float, std::size_t>> order;
};

}  // namespace Platform::Gl
