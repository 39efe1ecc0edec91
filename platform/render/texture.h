#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/object/asset.h"
#include "platform/render/bitmap.h"

namespace Platform {

/// An image to draw with. It reaches the graphics device when it is first drawn, and again after each change.
class Texture : public Asset {
public:
    /// An image that code fills and changes, such as a glyph atlas or a video's frame. The caller owns it.
    static std::shared_ptr<Texture> Create(Bitmap pixels);
    /// From the bytes of a PNG or SVG file. Throws `FormatError`, and `Error` when there is not memory enough.
    static std::shared_ptr<Texture> Decode(std::string_view path, std::string bytes);

    /// The size that its file declares. A drawing has more pixels than that, to stay sharp when it is enlarged.
    Vector2 Size() const { return fileSize.value_or(Vector2(bitmap.width, bitmap.height)); }

    /// The first call rasterises a drawing, or decodes a picture that a check of the content has let go.
    const Bitmap& Pixels();
    /// The pixels, to change or replace now. Call it again for each later change.
    Bitmap& EditPixels();

    /// Differs after every change.
    std::uint32_t Version() const { return version; }
    /// An image from a file is filtered for drawing at any size. One that code fills is drawn as it is.
    bool IsFromFile() const { return fileSize.has_value(); }

private:
    Bitmap bitmap{1, 1};
    /// Until it is rasterised.
    std::string drawing;
    /// Until it is decoded again.
    std::string png;
    std::optional<Vector2> fileSize;
    std::uint32_t version = 0;
};

/// A texture as a canvas uses it. The path of an image loads as a sprite with the defaults.
class Sprite : public Asset {
public:
    Ref<Texture> texture;
    /// From (0, 0) at the bottom left to (1, 1).
    Vector2 pivot{0.5f};
    /// The margins that slicing does not stretch, in the texture's pixels: left, bottom, right, top.
    Vector4 border;

    static std::shared_ptr<Sprite> Decode(std::string_view path, std::string bytes);

    /// Zero without a texture.
    Vector2 Size() const { return texture ? texture->Size() : Vector2(); }

    void Describe(Fields& fields) override;
};

}  // namespace Platform
