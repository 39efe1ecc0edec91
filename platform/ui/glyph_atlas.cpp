/*
 * Packs glyph pictures into square pages from the bottom up, in shelves as tall as their tallest
 * glyph, with Add copying into the place that Reserve hands out.
 */
#include "platform/ui/glyph_atlas.h"

namespace Platform {
namespace {

constexpr int PAGE_SIZE = 1024;
/// Clear pixels round each glyph, which let its edge fade out when it is turned or scaled.
constexpr int MARGIN = 1;

}  // namespace

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // A glyph 40 wide at x 1000 passes 1024, so with a shelf 30 high it goes to x 0, 30 further
    // up.
    if (next.x + size.x > PAGE_SIZE) next = {0, next.y + std::exchange(shelfHeight, 0)};
    if (pages.empty() || next.y + size.y > PAGE_SIZE) {
        pages.push_back(Texture::Create(Bitmap(PAGE_SIZE, PAGE_SIZE, Color32::From(WHITE.WithAlpha(0)))));
        next = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(next, next + glm::ivec2(size.x, 0));
}

Glyph GlyphAtlas::Add(const Coverage& coverage, Vector2 topLeft) {
    const glm::ivec2 size = glm::ivec2(coverage.width, coverage.height) + 2 * MARGIN;
    if (coverage.width == 0 || size.x > PAGE_SIZE || size.y > PAGE_SIZE) return {};

    const glm::ivec2 corner = Reserve(size);
    Bitmap& page = pages.back()->EditPixels();
    for (int row = 0; row < coverage.height; ++row) {
        const int y = corner.y + MARGIN + coverage.height - 1 - row;
        for (int x = 0; x < coverage.width; ++x) {
            // Coverage goes into alpha alone, so the page stays white and the vertex colour
            // decides the shade. Rows are turned over, because `y` grows upwards on a page.
            page.At(corner.x + MARGIN + x, y).a = coverage.bytes[row * coverage.bytesPerRow + x];
        }
    }
    const Vector2 min = topLeft - Vector2(MARGIN, coverage.height + MARGIN);
    return {{min, min + Vector2(size)},
            *pages.back(),
            {Vector2(corner) / float(PAGE_SIZE), Vector2(corner + size) / float(PAGE_SIZE)}};
}

}  // namespace Platform
