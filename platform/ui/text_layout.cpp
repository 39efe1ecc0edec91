/*
 * Breaks a text into lines and records a pen for each character. Set returns early when nothing
 * has changed; otherwise it calls AddLine until no text is left, each call placing one line and
 * giving back the rest, while the baseline moves down.
 */
#include "platform/ui/text_layout.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/object/object.h"

namespace Platform {
namespace {

constexpr char32_t FIRST_IDEOGRAPH = 0x2E80;
constexpr std::u32string_view NEVER_FIRST = U"，。、！？：；）」』》,.!?:;)";

/// Chinese has no spaces: a line may end at any of its characters.
bool MayBreakBetween(char32_t before, char32_t after) {
    // Closing punctuation stays with the character before it, and a space stays at the end of its
    // line.
    if (after == ' ' || NEVER_FIRST.find(after) != NEVER_FIRST.npos) return false;
    return before == ' ' || before >= FIRST_IDEOGRAPH || after >= FIRST_IDEOGRAPH;
}

}  // namespace

void TextLayout::Set(std::string_view newText, const Style& newStyle, const Object* owner) {
    const std::string_view kept = CutToBytes(newText, MOST_BYTES);
    if (kept == text && newStyle == style) return;
    if (kept.size() < newText.size()) {
        Log::Warning(fmt::format("A text of {} bytes is laid out only as far as its first {}: \"{:.40}...\"",
                                 newText.size(), kept.size(), kept),
                     owner ? owner->Path() : "");
    }
    text = kept;
    style = newStyle;
    placed.clear();
    size = {};

    const float ascent = Fonts::Ascent(style.font), descent = Fonts::Descent(style.font);
    float baseline = -ascent;
    for (std::string_view rest = AddLine(text, baseline); !rest.empty(); rest = AddLine(rest, baseline)) {
        baseline -= std::round((ascent + descent) * style.lineSpacing);
    }
    // With ascent 10, descent 3 and two lines the baseline ends at -23, so the height is 26.
    size.y = descent - baseline;
}

std::string_view TextLayout::AddLine(std::string_view rest, float baseline) {
    struct Ending {
        std::string_view rest;
        std::size_t count;
        /// Without the spaces at its end.
        float width;
    };

    const std::size_t first = placed.size();
    // `line` is the ending if the line stopped here, `lastBreak` the latest one at a place where
    // it may break.
    Ending line{rest, first, 0}, lastBreak = line;
    float pen = 0;
    for (char32_t before = 0; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        if (character == '\n') {
            line.rest = rest;
            break;
        }
        if (MayBreakBetween(before, character)) lastBreak = line;
        if (character >= ' ') {
            pen += Fonts::Kerning(style.font, std::exchange(before, character), character);
            placed.push_back({character, {pen, baseline}});
            pen += Fonts::Advance(style.font, character);
        }
        // Spaces may hang over the edge, and a line's first character stays even if it is too
        // wide, so each call uses up some text. With 12 pixels to a character and a limit of 50,
        // "ab cd" overflows at d: the line ends before c, and its width is 24.
        if (pen > style.widestLine && character > ' ' && line.count > first) {
            if (lastBreak.count > first) line = lastBreak;
            break;
        }
        line = {rest, placed.size(), character > ' ' ? pen : line.width};
    }

    // Characters past the break are placed again by the next call.
    placed.resize(line.count);
    const float shift = std::round(-line.width * style.alignment);
    for (std::size_t i = first; i < placed.size(); ++i) placed[i].pen.x += shift;
    // `pen` may lie past a break here, but then more text follows, and the next line sets this
    // again.
    lastPen = {pen + shift, baseline};
    size.x = std::max(size.x, line.width);
    return line.rest;
}

}  // namespace Platform
