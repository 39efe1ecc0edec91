#include "platform/ui/painter.h"

namespace Platform {

void Painter::Begin(const Matrix4& graphicToWorld, Color graphicTint) {
    toList = worldToCanvas ? *worldToCanvas * graphicToWorld : graphicToWorld;
    tint = graphicTint;
}

void Painter::SnapToPixel(Vector2 point) {
    if (worldToCanvas) return;
    const Vector2 onScreen(ToList(point));
    toList[3] += Vector4(glm::round(onScreen) - onScreen, 0, 0);
}

void Painter::AddRect(const Rect& area, Ref<Texture> texture, const Rect& uv, Color color) {
    const Color32 shade = Color32::From(color * tint);
    if (shade.a == 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    const auto corner = [&](float x, float y) {
        return DrawList::Vertex{ToList(area.At({x, y})), uv.At({x, y}), shade};
    };
    list.SetTexture(texture);
    list.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

void Painter::AddTriangle(const Rect& area, std::span<const Vector2, 3> fractions, Ref<Texture> texture, Color color) {
    const auto corner = [&](int i) {
        return DrawList::Vertex{ToList(area.At(fractions[i])), fractions[i], Color32::From(color * tint)};
    };
    const DrawList::Vertex corners[] = {corner(0), corner(1), corner(2)};
    list.SetTexture(texture);
    const std::uint32_t first = list.AddVertices(corners);
    list.AddTriangle(first, first + 1, first + 2);
}

}  // namespace Platform
