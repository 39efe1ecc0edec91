/*
 * Lays text out in font pixels and draws it in the canvas's units. LayOut picks a font size and a
 * density, in pixels to a unit; Draw and OffsetOf divide what the layout gives by that density to
 * get back to units. Both call it before they read `layout`, which holds only the last result.
 */
#include "platform/ui/text.h"

#include "platform/object/methods.h"
#include "platform/ui/canvas.h"
#include "platform/ui/painter.h"

namespace Platform {
namespace {

/// In ems.
constexpr float CARET_WIDTH = 0.08f;

}  // namespace

float Text::LayOut(float pixelsPerUnit) {
    const float size = float(std::max(fontSize, 1));
    // Keeps the font between 1 and LARGEST_SIZE pixels. At size 24 and 1.5 pixels to a unit the
    // font is 36, and a rectangle 100 units wide wraps at 150 pixels.
    const float density = Clamp(pixelsPerUnit, 1 / size, Font::LARGEST_SIZE / size);
    font = {int(std::lround(size * density)), bold};
    const float width = GetRect().Size().x * density;
    layout.Set(text, {font, wrap && width > 0 ? width : INFINITE, AlignedPoint().x, lineSpacing}, this);
    return density;
}

float Text::OffsetOf(std::size_t characters) {
    const Ref<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    const float density = LayOut(canvas ? canvas->PixelsPerUnit() : 1);
    // The difference leaves out the shift that alignment gives the line.
    return (layout.PenAt(characters).x - layout.PenAt(0).x) / density;
}

void Text::Draw(Painter& painter) {
    if (fontSize <= 0) return;
    const float density = LayOut(painter.PixelsPerUnit());
    // The top of the first line: for text aligned to the bottom, its whole height above the
    // rectangle's lower edge.
    const Vector2 origin =
        GetRect().At(AlignedPoint()) + Vector2(0, layout.Size().y * (1 - AlignedPoint().y) / density);
    painter.SnapToPixel(origin);

    const auto inUnits = [&](const Rect& pixels, Vector2 pen) {
        return Rect{origin + (pen + pixels.min) / density, origin + (pen + pixels.max) / density};
    };
    const auto drawLayer = [&](Color shade, float grownBy, Vector2 offset) {
        for (const auto& [character, pen] : layout.Characters()) {
            const Glyph& glyph = Fonts::GetGlyph(font, character, grownBy * density);
            painter.AddRect(inUnits(glyph.area, pen + glm::round(offset * density)), glyph.texture, glyph.uv, shade);
        }
    };
    const Color fading = WHITE.WithAlpha(color.a);
    // From back to front, a whole layer at a time, so no character's border covers its neighbour.
    if (!IsZero(shadow)) drawLayer(shadowColor * fading, outline, shadow);
    if (outline > 0) drawLayer(outlineColor * fading, outline, {});
    drawLayer(color, 0, {});

    if (!caret) return;
    // In pixels, rounded up so that it never vanishes: at 24 the width is 1.92, drawn as 2.
    const Rect bar{{0, -Fonts::Descent(font)}, {std::ceil(font.size * CARET_WIDTH), Fonts::Ascent(font)}};
    painter.AddRect(inUnits(bar, layout.PenAt(*caret)), {}, {}, color);
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("fontSize", fontSize);
    fields("bold", bold);
    fields("alignment", alignment);
    fields("wrap", wrap);
    fields("lineSpacing", lineSpacing);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
}

void Text::DescribeMethods(Methods& methods) {
    Graphic::DescribeMethods(methods);
    methods("SetText", [](Text& text, const Value& value) { text.text = value.ToText(); });
    methods("SetFontSize", [](Text& text, int size) { text.fontSize = size; });
}

}  // namespace Platform
