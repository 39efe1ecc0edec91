/*
 * Works on UTF-8 text: case, trimming, parsing, quoting and spelling hints. `TakeCharacter`
 * consumes one character from the front of a view and `AppendCharacter` writes one to the end of a
 * string; case changes and quoting loop over that pair, so malformed bytes come out as U+FFFD.
 * Spelling hints lower the case first, then compare bytes.
 */
#include "platform/base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <numeric>
#include <utility>
#include <vector>

namespace Platform {
namespace {

constexpr char32_t BROKEN_CHARACTER = 0xFFFD;

/// Capitals from `first` to `last`, every `stride`th one, whose small letters lie `offset` further on.
struct Capitals {
    char32_t first, last, stride, offset;

    // With a stride of 2, capitals and small letters alternate: 0x100 is held, while 0x101, its
    // small letter, is not.
    bool Holds(char32_t letter) const { return letter >= first && letter <= last && (letter - first) % stride == 0; }
};

constexpr Capitals CAPITALS[] = {{'A', 'Z', 1, 32},     {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},
                                 {0x100, 0x12E, 2, 1},  {0x132, 0x136, 2, 1},  {0x139, 0x147, 2, 1},
                                 {0x14A, 0x176, 2, 1},  {0x179, 0x17D, 2, 1},  {0x391, 0x3A1, 1, 32},
                                 {0x3A3, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80}, {0x410, 0x42F, 1, 32}};

std::string ChangeCase(std::string_view text, bool toUpper) {
    std::string changed;
    // Each pair in `CAPITALS` takes equally many bytes, so only malformed input can outgrow this.
    changed.reserve(text.size());
    while (!text.empty()) {
        char32_t letter = TakeCharacter(text);
        for (const Capitals& capitals : CAPITALS) {
            // For upper case, step back first and ask whether that is a capital: 'a' is 97, and 97
            // - 32 = 65 is 'A'. A subtraction below 0 wraps to a huge value that no range holds.
            if (!capitals.Holds(toUpper ? letter - capitals.offset : letter)) continue;
            letter = toUpper ? letter - capitals.offset : letter + capitals.offset;
            break;
        }
        AppendCharacter(changed, letter);
    }
    return changed;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so drop one. "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Number followed by anything else, as in "12px", is no number; nor is one out of range.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

// Counts the fewest bytes to insert, delete or replace, keeping a single row of the usual table.
// After each letter, `row[i]` is the distance from the part of `a` read so far to the first `i`
// bytes of `b`; `diagonal` saves the entry that was just overwritten. "cat" to "cut" gives 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != b[i - 1])}));
        }
    }
    return row.back();
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    // For all blanks the search gives `npos`, cut here to the size; below, `npos + 1` wraps to 0,
    // so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match forever, so it replaces nothing. Replaced text isn't searched
    // again: "aaa" with "aa" made "a" gives "aa".
    for (std::size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        replaced.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    replaced.append(text);
    return replaced;
}

std::string ToLower(std::string_view text) { return ChangeCase(text, false); }

std::string ToUpper(std::string_view text) { return ChangeCase(text, true); }

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view BLANKS = U" \t\n\v\f\r\x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000";
    return BLANKS.find(character) != BLANKS.npos || (character >= 0x2000 && character <= 0x200A);
}

bool IsDecimalDigit(char32_t character) {
    // Each script's digits are ten in a row, from its zero.
    constexpr char32_t ZEROS[] = {
        0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,   0xC66,   0xCE6,
        0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,  0x1A80,
        0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,
        0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0,
        0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8,
        0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0};
    // The zero just before `after` is the only candidate, which needs `ZEROS` sorted. For '7',
    // 0x37 - 0x30 = 7 is below 10.
    const auto after = std::ranges::upper_bound(ZEROS, character);
    return after != std::begin(ZEROS) && character - after[-1] < 10;
}

bool IsLetter(char32_t character) {
    // Coarse ranges that overlap with `IsDecimalDigit`: 0x660 passes both.
    constexpr std::pair<char32_t, char32_t> LETTERS[] = {{'A', 'Z'},   {'a', 'z'},     {0xC0, 0xD6},
                                                         {0xD8, 0xF6}, {0xF8, 0x1FFF}, {0x3041, 0xD7A3}};
    return std::ranges::any_of(LETTERS,
                               [=](auto range) { return character >= range.first && character <= range.second; });
}

// `text` must not be empty. At least one byte goes each time, so loops over a text end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, and a single one for a
    // continuation byte, which can't start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return BROKEN_CHARACTER;

    // Keeps the payload of the lead byte. E2 82 AC starts as 2, then becomes 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text`, to be read as the start of the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return BROKEN_CHARACTER;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : BROKEN_CHARACTER;
}

std::string_view CutToBytes(std::string_view text, std::size_t mostBytes) {
    if (text.size() <= mostBytes) return text;
    // `end` is the first byte dropped. While it continues a character, back up, so that none is
    // split: "é" cut to 1 byte gives nothing.
    std::size_t end = mostBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// The dots come on top of `mostBytes`.
std::string Abridged(std::string_view text, std::size_t mostBytes) {
    return text.size() <= mostBytes ? std::string(text) : std::string(CutToBytes(text, mostBytes)) + "...";
}

std::string QuoteName(std::string_view text) {
    std::string quoted = "\"";
    for (std::string_view rest = CutToBytes(text, MOST_QUOTED_BYTES); !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        switch (character) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\b': quoted += "\\b"; break;
            case '\f': quoted += "\\f"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            default:
                if (character < 0x20) {
                    quoted += fmt::format("\\u{:04x}", unsigned(character));
                } else {
                    AppendCharacter(quoted, character);
                }
        }
    }
    // A shortened name also tells its full size, so two long names with the same start can still
    // differ.
    if (text.size() <= MOST_QUOTED_BYTES) return quoted + "\"";
    return fmt::format("{}...\" ({} bytes)", quoted, text.size());
}

void AppendCharacter(std::string& text, char32_t character) {
    // The number of continuation bytes, each carrying 6 bits. 0x20AC has 2: the lead is 0xE0 | 2,
    // then come 0x82 and 0xAC.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr unsigned LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += char(LEADS[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += char(0x80 | (character >> (6 * i) & 0x3F));
}

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::string SuggestSpelling(std::string_view name, std::span<const std::string_view> candidates) {
    const std::string_view best = NearestSpelling(name, candidates);
    return best.empty() ? "" : fmt::format(" ({}?)", best);
}

std::string_view NearestSpelling(std::string_view name, std::span<const std::string_view> candidates) {
    // The work grows with the product of both lengths, so an overlong name is cut.
    const std::string wanted = ToLower(name.substr(0, 100));
    std::string_view best;
    // A distance must be below this: names under 5 bytes may be off by 1, those of 5 to 9 by 2.
    std::size_t bestDistance = 2 + wanted.size() / 5;
    for (const std::string_view candidate : candidates) {
        const std::size_t distance = EditDistance(wanted, ToLower(candidate));
        // Among equally near candidates the first wins.
        if (distance >= bestDistance) continue;
        best = candidate;
        bestDistance = distance;
    }
    return best;
}

}  // namespace Platform
