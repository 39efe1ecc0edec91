/*
 * Measures characters and turns them into pictures with FreeType, keeping both results for reuse.
 * A lookup goes to the caches first, and a miss loads the character from the main face or the
 * fallback; pictures then go into a shared atlas. Everything hangs on one library object per
 * engine. The caches grow until `BeginPicture` empties them, which happens only there so that
 * glyphs stay valid while a picture is being put together.
 */
#include "platform/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "platform/base/engine_local.h"
#include "platform/base/scope_exit.h"
#include "platform/ui/font_files.h"
#include "platform/ui/glyph_atlas.h"

namespace Platform {
namespace {

/// FreeType measures in 64ths of a pixel.
constexpr int SUBPIXELS = 64;
constexpr int MOST_PAGES = 4;
constexpr float WIDEST_OUTLINE = 32, OUTLINE_STEPS = 4;
/// In ems. Those of our main face, which the fallback shares so that mixed lines stay level.
constexpr float ASCENT = 0.93f, DESCENT = 0.24f;
/// In ems. The fallback has no bold face, so its strokes are thickened.
constexpr float THICKENING = 0.035f;

// Packs the character into the low 32 bits, the size into bits 32 to 43, the outline into 44 to 59
// and boldness into bit 60. The size must stay below 4096, or it would run into the outline and
// mix up cache entries.
std::uint64_t KeyOf(Font font, char32_t character, int outlineSteps = 0) {
    return character | std::uint64_t(font.size) << 32 | std::uint64_t(outlineSteps) << 44 |
           std::uint64_t(font.bold) << 60;
}

class FontLibrary {
public:
    FontLibrary() { FT_Init_FreeType(&library); }
    // Closes the faces along with the library, so they need no release of their own.
    ~FontLibrary() { FT_Done_FreeType(library); }

    /// Opened on first use. Null when it is not installed.
    FT_Face Face(FontFile file, int size) {
        // An empty optional means not tried yet, and a null face means tried and failed, so a
        // missing font is searched for and logged only once.
        std::optional<FT_Face>& face = faces[int(file)];
        if (!face) {
            const std::string path = FindFontFile(file);
            if (FT_New_Face(library, path.c_str(), 0, &face.emplace()) != 0) face = nullptr;
        }
        // All sizes share one face, which holds one size at a time, so it has to be set again
        // whenever another was used in between.
        if (*face && (*face)->size->metrics.y_ppem != size) FT_Set_Pixel_Sizes(*face, 0, size);
        return *face;
    }

    FT_Face MainFace(Font font) { return Face(font.bold ? FontFile::Bold : FontFile::Regular, font.size); }

    /// A character that no face has gives the main face's empty box.
    FT_GlyphSlot Load(Font font, char32_t character) {
        FT_Face face = MainFace(font);
        const auto lacks = [&](FT_Face candidate) {
            return !candidate || FT_Get_Char_Index(candidate, character) == 0;
        };
        const bool fallsBack = lacks(face) && !lacks(Face(FontFile::Fallback, font.size));
        if (fallsBack) face = Face(FontFile::Fallback, font.size);
        // The slot returned belongs to the face, and the next load from that face overwrites it.
        if (!face || FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return nullptr;
        if (fallsBack && font.bold)
            FT_Outline_Embolden(&face->glyph->outline, FT_Pos(font.size * THICKENING * SUBPIXELS));
        return face->glyph;
    }

    Glyph Rasterise(Font font, char32_t character, float outline) {
        const FT_GlyphSlot slot = Load(font, character);
        FT_Glyph shape = nullptr;
        // Copies the shape out of the slot, so that it can be changed here and must be freed here.
        if (!slot || FT_Get_Glyph(slot, &shape) != 0) return {};
        const ScopeExit release([&] { FT_Done_Glyph(shape); });
        if (outline > 0) Grow(shape, outline);
        // Replaces `shape` with the bitmap and frees the outline. The release above holds `shape`
        // by reference and so frees whichever it is at the end.
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return {};

        const FT_BitmapGlyphRec& picture = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = picture.bitmap;
        return atlas.Add({bitmap.buffer, int(bitmap.width), int(bitmap.rows), bitmap.pitch},
                         {picture.left, picture.top});
    }

    GlyphAtlas atlas;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> advances;
    bool releaseAsked = false;

private:
    void Grow(FT_Glyph& shape, float pixels) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library, &stroker) != 0) return;
        FT_Stroker_Set(stroker, FT_Fixed(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border only, so the result is the whole letter grown by the radius, not
        // a hollow ring. A radius of 2 pixels is passed as 128.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    FT_Library library = nullptr;
    std::array<std::optional<FT_Face>, 3> faces;
};

EngineLocal<FontLibrary> fonts;

}  // namespace

float Fonts::Ascent(Font font) { return std::round(font.size * ASCENT); }
float Fonts::Descent(Font font) { return std::round(font.size * DESCENT); }

float Fonts::Advance(Font font, char32_t character) {
    // Inserts a zero first, so a character that can't be loaded keeps an advance of 0 and isn't
    // tried again until the caches are emptied.
    const auto [known, isNew] = fonts->advances.try_emplace(KeyOf(font, character));
    if (const FT_GlyphSlot slot = isNew ? fonts->Load(font, character) : nullptr) {
        // Whole pixels: 613 64ths are 9.58 and become 10.
        known->second = std::round(float(slot->advance.x) / SUBPIXELS);
    }
    return known->second;
}

float Fonts::Kerning(Font font, char32_t before, char32_t character) {
    FT_Vector gap{};
    if (const FT_Face face = fonts->MainFace(font)) {
        FT_Get_Kerning(face, FT_Get_Char_Index(face, before), FT_Get_Char_Index(face, character), FT_KERNING_DEFAULT,
                       &gap);
    }
    return float(gap.x / SUBPIXELS);
}

const Glyph& Fonts::GetGlyph(Font font, char32_t character, float outline) {
    // Outlines are rounded to quarter pixels to limit the number of pictures: 1.3 becomes 5 steps
    // and is drawn as 1.25. The widest makes 128 steps, which fits its place in the key.
    const int steps = TruncateToInt(std::round(Clamp(outline, 0, WIDEST_OUTLINE) * OUTLINE_STEPS));
    const auto [known, isNew] = fonts->glyphs.try_emplace(KeyOf(font, character, steps));
    if (isNew) known->second = fonts->Rasterise(font, character, steps / OUTLINE_STEPS);
    // The map keeps its elements in place as it grows, so the reference holds until `BeginPicture`
    // clears it.
    return known->second;
}

// Only leaves a request, because glyphs handed out for the current picture may still be in use.
void Fonts::ReleaseGlyphs() { fonts->releaseAsked = true; }

void Fonts::BeginPicture() {
    // `IfMade` comes first so that a program that hasn't used any text doesn't start FreeType just
    // to empty it.
    if (!fonts.IfMade() || (!fonts->releaseAsked && fonts->atlas.PageCount() <= MOST_PAGES)) return;
    fonts->releaseAsked = false;
    // The glyphs were handed out by this atlas, so the two must be emptied together.
    fonts->atlas = {};
    fonts->glyphs.clear();
    fonts->advances.clear();
}

}  // namespace Platform
