#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/maths.h"

namespace Platform {

/// A `Color` at a byte a channel, as images and vertices keep it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color32 From(Color color) {
        const auto byte = [](float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    bool operator==(const Color32&) const = default;
};

/// Pixels in memory, with straight alpha. Like the screen, it has its origin at the bottom left.
struct Bitmap {
    static constexpr int LONGEST_SIDE = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {})
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    Color32& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// Throws `FormatError`.
    static Bitmap FromPng(std::string_view bytes);
    static Bitmap FromSvg(std::string_view text, int width, int height);
    /// The size that a drawing declares, found without drawing it.
    static Vector2 SizeOfSvg(std::string_view text);

    /// Without alpha.
    std::string ToPng() const;
    /// Makes the folders on the way. Throws `Error` when it cannot.
    void SavePng(const std::string& path) const;

    int width = 0, height = 0;
    std::vector<Color32> pixels;
};

}  // namespace Platform
