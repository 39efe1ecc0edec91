#pragma once

#include <memory>
#include <vector>

#include "platform/ui/fonts.h"

namespace Platform {

/// Packs glyphs into textures, shelf by shelf, so that text of any size and face shares a draw call.
class GlyphAtlas {
public:
    /// A byte a pixel, the top row first.
    struct Coverage {
        const unsigned char* bytes;
        int width, height, bytesPerRow;
    };

    /// `topLeft` is the picture's corner as seen from the pen.
    Glyph Add(const Coverage& coverage, Vector2 topLeft);

    int PageCount() const { return int(pages.size()); }

private:
    glm::ivec2 Reserve(glm::ivec2 size);

    std::vector<std::shared_ptr<Texture>> pages;
    /// On the last page.
    glm::ivec2 next{0};
    int shelfHeight = 0;
};

}  // namespace Platform
