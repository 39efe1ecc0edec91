#pragma once

#include "platform/base/rect.h"
#include "platform/render/texture.h"

namespace Platform {

/// A face at one size in pixels.
struct Font {
    static constexpr int LARGEST_SIZE = 256;

    int size = 0;
    bool bold = false;

    bool operator==(const Font&) const = default;
};

/// The picture of one character.
struct Glyph {
    /// In pixels from the pen.
    Rect area;
    Ref<Texture> texture;
    Rect uv;
};

/// Measures and rasterises characters, each at the very size it is shown at. Measures are whole pixels.
namespace Fonts {

/// The height of a line above and below its baseline.
float Ascent(Font font);
float Descent(Font font);

/// How far the pen moves for `character`, and what it gains or loses first because of the one before.
float Advance(Font font, char32_t character);
float Kerning(Font font, char32_t before, char32_t character);

/// Grown all round by `outline` pixels. It is good until the next picture begins.
const Glyph& GetGlyph(Font font, char32_t character, float outline);

/// Takes effect when the next picture begins.
void ReleaseGlyphs();

/// For the engine, before anything asks for this frame's glyphs. It starts afresh if sizes that come and go have filled
/// too many textures.
void BeginPicture();

}  // namespace Fonts
}  // namespace Platform
