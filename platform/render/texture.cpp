#include "platform/render/texture.h"

#include <utility>

#include "platform/content/asset_store.h"
#include "platform/object/fields.h"

namespace Platform {
namespace {

/// Screens are up to about twice as dense as the size that drawings are made for.
constexpr float DRAWING_DENSITY = 2;

}  // namespace

std::shared_ptr<Texture> Texture::Create(Bitmap pixels) {
    const auto texture = Make<Texture>();
    texture->bitmap = std::move(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view path, std::string bytes) {
    const auto texture = Make<Texture>();
    if (path.ends_with(".svg")) {
        texture->fileSize = Bitmap::SizeOfSvg(bytes);
        texture->drawing = std::move(bytes);
    } else {
        texture->bitmap = Bitmap::FromPng(bytes);
        texture->fileSize = texture->Size();
        // A check reads every picture of the folder, and needs only to know that each one decodes: holding all their
        // pixels at once could take gigabytes.
        if (AssetStore::Current().reported) {
            texture->bitmap = Bitmap(1, 1);
            texture->png = std::move(bytes);
        }
    }
    return texture;
}

const Bitmap& Texture::Pixels() {
    if (!png.empty()) Guarded(this, [&] { bitmap = Bitmap::FromPng(std::exchange(png, {})); });
    if (drawing.empty()) return bitmap;
    const Vector2 size = Size() * std::min(DRAWING_DENSITY, Bitmap::LONGEST_SIDE / std::max(Size().x, Size().y));
    Guarded(this, [&] { bitmap = Bitmap::FromSvg(std::exchange(drawing, {}), int(size.x), int(size.y)); });
    return bitmap;
}

Bitmap& Texture::EditPixels() {
    Pixels();
    ++version;
    return bitmap;
}

std::shared_ptr<Sprite> Sprite::Decode(std::string_view path, std::string bytes) {
    const auto sprite = Make<Sprite>();
    const auto image = Texture::Decode(path, std::move(bytes));
    image->SetName(std::string(path));
    sprite->texture = *image;
    sprite->Embed(image);
    return sprite;
}

void Sprite::Describe(Fields& fields) {
    fields("texture", texture);
    fields("pivot", pivot);
    fields("border", border);
}

}  // namespace Platform
