#pragma once

#include <optional>
#include <span>

#include "platform/base/rect.h"
#include "platform/render/draw_list.h"

namespace Platform {

/// Takes the shapes of one graphic after another, each in its own coordinates, into a canvas's draw list.
class Painter {
public:
    /// Without `worldToCanvas` the list is in screen pixels.
    Painter(DrawList& list, std::optional<Matrix4> worldToCanvas, float pixelsPerUnit)
        : list(list), worldToCanvas(worldToCanvas), pixelsPerUnit(pixelsPerUnit) {}

    void Begin(const Matrix4& graphicToWorld, Color graphicTint);

    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// Nudges what follows so that `point` lands on a corner of a screen pixel, which keeps text sharp.
    void SnapToPixel(Vector2 point);

    /// Shows the part `uv` of the texture in `area`. No texture is plain white.
    void AddRect(const Rect& area, Ref<Texture> texture, const Rect& uv, Color color);
    /// The triangle between three `fractions` of `area`, with the same triangle of the texture.
    void AddTriangle(const Rect& area, std::span<const Vector2, 3> fractions, Ref<Texture> texture, Color color);

private:
    Vector3 ToList(Vector2 point) const { return Vector3(toList * Vector4(point, 0, 1)); }

    DrawList& list;
    std::optional<Matrix4> worldToCanvas;
    float pixelsPerUnit;
    Matrix4 toList;
    Color tint;
};

}  // namespace Platform
