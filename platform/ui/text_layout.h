#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/fonts.h"

namespace Platform {

class Object;

/// Breaks text into lines and gives each character its place, in whole pixels.
class TextLayout {
public:
    struct Style {
        Font font;
        float widestLine = INFINITE;
        /// Lines start at x = 0 when this is 0, are centred on it at 0.5, and end there at 1.
        float alignment = 0;
        float lineSpacing = 1;

        bool operator==(const Style&) const = default;
    };

    struct Placed {
        char32_t character;
        /// On the baseline. The top of the first line is y = 0.
        Vector2 pen;
    };

    /// No screen shows more than this; a longer text is cut short, with a warning.
    static constexpr std::size_t MOST_BYTES = 20'000;

    /// Costs next to nothing when neither has changed. A text that is cut short is logged, naming `owner`.
    void Set(std::string_view newText, const Style& newStyle, const Object* owner = nullptr);

    /// Every character but the ends of lines.
    std::span<const Placed> Characters() const { return placed; }
    Vector2 Size() const { return size; }
    /// The pen before that many characters, or after the last.
    Vector2 PenAt(std::size_t index) const { return index < placed.size() ? placed[index].pen : lastPen; }

private:
    /// Places as much of `rest` as one line holds, and gives what is left.
    std::string_view AddLine(std::string_view rest, float baseline);

    std::string text;
    Style style;
    std::vector<Placed> placed;
    Vector2 size, lastPen;
};

}  // namespace Platform
