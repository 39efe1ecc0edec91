/*
 * Draws a sprite, or a plain coloured rectangle without one, whole or filled in part. Draw takes
 * the area from Area and picks a way: DrawSector for a radial fill, DrawSlices for the rest.
 * DrawSlices cuts the area into nine cells along the sprite's borders and keeps what lies inside
 * FilledPart.
 */
#include "platform/ui/image.h"

#include "platform/object/methods.h"
#include "platform/ui/painter.h"

namespace Platform {
namespace {

/// Where the hand of a square clock meets the edge after that much of a turn, as a fraction of the square.
Vector2 OnSquareDial(float turn) {
    // The hand starts at the top and goes clockwise. At 0.125 both parts are equal, and dividing
    // by the larger puts the point on the corner {1, 1}.
    const Vector2 hand(std::sin(2 * PI * turn), std::cos(2 * PI * turn));
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void Image::SetNativeSize() {
    if (ShownSprite()) GetRectTransform().SetSize(ShownSprite()->Size());
}

Rect Image::Area() {
    const Rect& rect = GetRect();
    const Vector2 native = preserveAspect && ShownSprite() ? ShownSprite()->Size() : Vector2();
    if (native.x == 0 || native.y == 0) return rect;
    // A sprite of 50 by 50 in a rectangle of 200 by 100 has room for 4 and 2 times its size; the
    // smaller wins, giving 100 by 100 in the middle.
    const Vector2 room = rect.Size() / native, half = native * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart(const Rect& area) const {
    const int axis = fill == Fill::Vertical;
    const float missing = area.Size()[axis] * (1 - FillAmount());
    Rect part = area;
    // A quarter of a width of 200 leaves 150 missing, taken off the right, or off the left when
    // reversed.
    reverseFill ? part.min[axis] += missing : part.max[axis] -= missing;
    return part;
}

void Image::DrawSlices(Painter& painter, const Rect& area, Ref<Texture> texture) const {
    const Vector4 border = texture ? ShownSprite()->border : Vector4();
    const Vector2 low(border.x, border.y), high(border.z, border.w);
    const Vector2 native = texture ? texture->Size() : Vector2(1);
    // Borders that do not fit shrink alike both ways, so round corners stay round.
    const float squeeze =
        Clamp01(std::min(DivideOr(area.Size().x, low.x + high.x, 1), DivideOr(area.Size().y, low.y + high.y, 1)));
    const Vector2 cuts[] = {area.min, area.min + low * squeeze, area.max - high * squeeze, area.max};
    // These use the full borders even when the cuts are squeezed, so a corner's whole picture is
    // shown, only smaller.
    const Vector2 uvCuts[] = {{0, 0}, low / native, 1.0f - high / native, {1, 1}};
    const auto cell = [](const Vector2* lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };

    const Rect filled = FilledPart(area);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect whole = cell(cuts, x, y), uv = cell(uvCuts, x, y);
            const Rect part{glm::max(whole.min, filled.min), glm::min(whole.max, filled.max)};
            // Besides saving work, this keeps cells of no size, as with a zero border, from
            // reaching the division in `uvAt`.
            if (part.Size().x <= 0 || part.Size().y <= 0) continue;
            // Takes the same share of the picture as of the cell, so a partial fill cuts the
            // picture off and does not squash it.
            const auto uvAt = [&](Vector2 point) { return uv.At((point - whole.min) / whole.Size()); };
            painter.AddRect(part, texture, {uvAt(part.min), uvAt(part.max)}, color);
        }
    }
}

void Image::DrawSector(Painter& painter, const Rect& area, Ref<Texture> texture) const {
    // An eighth of a turn never goes round a corner of the rectangle, so one triangle covers it.
    constexpr float EIGHTH = 0.125f;
    const float way = reverseFill ? -1 : 1;
    // An amount of 0.3 gives triangles from 0 to 0.125, to 0.25 and to 0.3; an amount of 0 gives
    // none.
    for (float from = 0; from < FillAmount(); from += EIGHTH) {
        const float to = std::min(from + EIGHTH, FillAmount());
        // A negative turn mirrors the hand left to right, so a reversed fill also starts at the
        // top but runs anticlockwise.
        const Vector2 corners[] = {Vector2(0.5f), OnSquareDial(way * from), OnSquareDial(way * to)};
        painter.AddTriangle(area, corners, texture, color);
    }
}

void Image::Draw(Painter& painter) {
    const Ref<Texture> texture = ShownSprite() ? ShownSprite()->texture : nullptr;
    fill == Fill::Radial ? DrawSector(painter, Area(), texture) : DrawSlices(painter, Area(), texture);
}

void Image::Created() {
    Graphic::Created();
    if (nativeSize) SetNativeSize();
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
    fields("reverseFill", reverseFill);
    fields("preserveAspect", preserveAspect);
    fields("nativeSize", nativeSize);
}

void Image::DescribeMethods(Methods& methods) {
    Graphic::DescribeMethods(methods);
    methods("SetSprite", [](Image& image, Ref<Sprite> value) { image.sprite = value; });
    methods("SetFillAmount", &Image::SetFillAmount);
    methods("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace Platform
