/*
 * Turns PNG and SVG data into a `Bitmap`, and a `Bitmap` into PNG. Images keep their top row first
 * while a `Bitmap` starts at the bottom, so the rows are turned over on the way in and out. Bad
 * input is thrown as `FormatError`, but a lack of memory as a plain `Error`, so that callers can
 * tell them apart. `SizeOfSvg` only reads the opening tag and draws nothing.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads straight from `bytes` without a copy, so they must outlive it.
Stream Open(std::string_view bytes) { return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose}; }

void CheckSize(float width, float height) {
    // Asks what is right rather than what is wrong, so that a NaN, which fails every comparison,
    // is thrown out too.
    if (width >= 1 && height >= 1 && std::max(width, height) <= Bitmap::LONGEST_SIDE) return;
    throw FormatError(
        fmt::format("expected an image of 1 to {} pixels a side, found {}x{}", Bitmap::LONGEST_SIDE, width, height));
}

/// Takes over `loaded`.
Bitmap FromSurface(SDL_Surface* loaded) {
    const Surface owned(loaded, SDL_FreeSurface);
    // Converts to bytes in the order r, g, b, a, whatever the loader chose, so that rows can be
    // copied straight into `Color32`.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba && std::string_view(SDL_GetError()) == "Out of memory") {
        throw Error("there is not enough memory to draw this picture");
    }
    if (!rgba) throw FormatError(fmt::format("the image is damaged ({})", SDL_GetError()));
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // A surface may pad its rows, so the step is `pitch` and not the width. With a height of
        // 3, row 0 of the bitmap comes from row 2 of the surface.
        const auto* row = static_cast<const char*>(rgba->pixels) + std::size_t(bitmap.height - 1 - y) * rgba->pitch;
        std::memcpy(static_cast<void*>(&bitmap.At(0, y)), row, bitmap.width * sizeof(Color32));
    }
    return bitmap;
}

/// Empty when the tag has none of that name.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = Trim(tag.substr(at + name.size()));
        // Takes only a whole name, with a space before it and `=` after: the `width` in
        // `stroke-width="2"` is passed over. `at - 1` cannot wrap round, because the tag starts
        // with `<svg`.
        if (!Trim(tag.substr(at - 1, 1)).empty() || !rest.starts_with('=')) continue;
        const std::string_view quoted = Trim(rest.substr(1));
        // Ends at the same kind of quote that opened the value, so single and double quotes both
        // work.
        if (!quoted.empty()) return quoted.substr(1, quoted.find(quoted[0], 1) - 1);
    }
    return {};
}

std::optional<float> PixelLength(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    return ParseFloat(text);
}

}  // namespace

Bitmap Bitmap::FromPng(std::string_view bytes) {
    constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // The decoder takes its length as an int, so a longer input is cut to the largest int and does
    // not wrap round to a negative one.
    const int length = int(std::min<std::size_t>(bytes.size(), INT_MAX));
    // The header comes first, so that a small file cannot ask for gigabytes.
    int width = 0, height = 0;
    // The signature is tested separately because stb_image would accept other formats as well.
    if (!bytes.starts_with(SIGNATURE) || !stbi_info_from_memory(data, length, &width, &height, nullptr)) {
        throw FormatError("expected a PNG image");
    }
    CheckSize(float(width), float(height));
    // A healthy file that meets a full memory must not be taken for a damaged one.
    const auto outOfMemory = [&] {
        return Error(fmt::format("there is not enough memory to decode this picture of {}x{} pixels ({} MB)", width,
                                 height, (std::size_t(width) * height * sizeof(Color32)) >> 20));
    };
    // Covers the bitmap's own allocation as well as the decoder's, so both report full memory in
    // the same way.
    try {
        // This decoder tells what is wrong only to us, where another would print it as well.
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
            stbi_load_from_memory(data, length, &width, &height, nullptr, 4), stbi_image_free);
        if (!pixels && std::string_view(stbi_failure_reason()) == "outofmem") throw outOfMemory();
        if (!pixels) throw FormatError(fmt::format("the image is damaged ({})", stbi_failure_reason()));
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            const stbi_uc* row = pixels.get() + std::size_t(height - 1 - y) * width * 4;
            std::memcpy(static_cast<void*>(&bitmap.At(0, y)), row, std::size_t(width) * sizeof(Color32));
        }
        return bitmap;
    } catch (const std::bad_alloc&) {
        throw outOfMemory();
    }
}

Bitmap Bitmap::FromSvg(std::string_view text, int width, int height) {
    // The temporary stream lives until the whole expression ends, so it is still open while the
    // drawing is loaded.
    return FromSurface(IMG_LoadSizedSVG_RW(Open(text).get(), width, height));
}

Vector2 Bitmap::SizeOfSvg(std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == text.npos || text.find("</svg", start) == text.npos) {
        throw FormatError("expected a drawing between <svg> and </svg>");
    }
    const std::string_view tag = text.substr(start, text.find('>', start) - start);

    Vector2 corner, size;
    std::istringstream(ReplaceAll(Attribute(tag, "viewBox"), ",", " ")) >> corner.x >> corner.y >> size.x >> size.y;
    // A declared width or height wins over the view box, each on its own: a `viewBox` of `0 0 200
    // 100` with a width of `50px` gives 50 by 100.
    size.x = PixelLength(Attribute(tag, "width")).value_or(size.x);
    size.y = PixelLength(Attribute(tag, "height")).value_or(size.y);
    CheckSize(size.x, size.y);
    return size;
}

std::string Bitmap::ToPng() const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    // Counts down from the top row, which PNG wants first; a height of 3 visits 2, 1 and 0.
    for (int y = height; y-- > 0;) {
        for (int x = 0; x < width; ++x) rgb.insert(rgb.end(), {At(x, y).r, At(x, y).g, At(x, y).b});
    }
    std::string png;
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3);
    return png;
}

void Bitmap::SavePng(const std::string& path) const {
    std::error_code ignored;  // Opening the file tells.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    // Flushed before the stream is tested, since a write that fails only when the file closes
    // would go unnoticed.
    if (!(file << ToPng() << std::flush)) throw Error(fmt::format("The picture {} cannot be written", path));
}

}  // namespace Platform
