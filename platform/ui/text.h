#pragma once

#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace Platform {

// clang-format off
enum class TextAlignment {
    BottomLeft, Bottom, BottomRight,
    Left, Center, Right,
    TopLeft, Top, TopRight,
};
// clang-format on

/// UTF-8 text in its rectangle. It is never cut off: what does not fit overflows. Pointers pass through it by default.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 24;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Center;
    /// Breaks lines at the rectangle's width, if it has one.
    bool wrap = true;
    float lineSpacing = 1;
    /// The width of a border round each character. It and the shadow fade with `color`.
    float outline = 0;
    Color outlineColor = BLACK;
    /// How far a shadow is offset; none at zero.
    Vector2 shadow;
    Color shadowColor = BLACK.WithAlpha(0.5f);

    /// For a text field: draws a caret before that many characters.
    std::optional<std::size_t> caret;

    /// Reuses the memory of the old text.
    void SetText(std::string_view newText) { text = newText; }

    /// How far along its line the text is after that many characters.
    float OffsetOf(std::size_t characters);

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    /// Lays the text out for about that many pixels to a unit, and gives the exact number.
    float LayOut(float pixelsPerUnit);
    Vector2 AlignedPoint() const { return Vector2(int(alignment) % 3, int(alignment) / 3) / 2.0f; }

    TextLayout layout;
    Font font;
};

}  // namespace Platform
