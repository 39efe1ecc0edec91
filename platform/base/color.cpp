/*
 * Reads colours written as `#` and 3, 4, 6 or 8 hex digits into channels from 0 to 1, and gives
 * nothing for other text.
 */
#include "platform/base/color.h"

#include <charconv>

namespace Platform {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return {};

    const std::size_t digits = text.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text leaves it out.
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        // Parsing must use up every digit, or "1g" would pass as 1.
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return {};
        channels[i] = float(level) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Platform
