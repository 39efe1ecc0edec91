#include "platform/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Platform {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int WIDEST_FIELD = 1000;

/// A number as decimal digits: 0.`digits` times ten to the `point`. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    explicit Decimal(float value) : negative(value < 0) {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), FLOAT_DIGITS - 1);
        digits = text[0] + text.substr(2, FLOAT_DIGITS - 1);
        point = *ParseInt(text.substr(text.find('e') + 1)) + 1;
        Tidy();
    }
    explicit Decimal(std::int64_t value) : negative(value < 0), digits(std::to_string(value).substr(negative)) {
        point = int(digits.size());
        Tidy();
    }

    void Tidy() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) point = 0, negative = false;
    }

    void RoundTo(int decimals) {
        const int kept = point + decimals;
        if (kept >= int(digits.size())) return;
        const bool up = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        if (up) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) digits = "0", ++point;
            ++digits.back();
        }
        Tidy();
    }

    char DigitAt(int position) const { return position >= 0 && position < int(digits.size()) ? digits[position] : '0'; }

    /// Without the sign.
    std::string Write(int minWhole, int minDecimals, bool grouped = false) const {
        std::string text;
        for (int left = digits.empty() ? minWhole : std::max(point, minWhole); left > 0; --left) {
            text += DigitAt(point - left);
            if (grouped && left > 1 && left % 3 == 1) text += ',';
        }
        const int decimals = digits.empty() ? minDecimals : std::max(int(digits.size()) - point, minDecimals);
        if (decimals > 0) text += '.';
        for (int i = 0; i < decimals; ++i) text += DigitAt(point + i);
        return text;
    }

    std::string Sign() const { return negative ? "-" : ""; }
};

std::string WriteGeneral(Decimal number, int significant) {
    number.RoundTo(significant - number.point);
    const int exponent = number.point - 1;
    if (exponent > -5 && exponent < significant) return number.Sign() + number.Write(1, 0);
    number.point = 1;
    return fmt::format("{}{}E{:+03}", number.Sign(), number.Write(1, 0), exponent);
}

std::string WriteFixed(Decimal number, int minWhole, int decimals, bool grouped) {
    number.RoundTo(decimals);
    return number.Sign() + number.Write(minWhole, decimals, grouped);
}

std::string WritePicture(Decimal number, std::string_view pattern) {
    std::size_t first = pattern.find_first_of("0#");
    if (first == pattern.npos) return std::string(pattern);
    if (first > 0 && pattern[first - 1] == '.') --first;
    const std::size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.find_last_of("0#") + 1);
    const std::string_view picture = pattern.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));

    if (pattern.find('%') != pattern.npos) number.point += 2;
    number.RoundTo(int(fraction.size()));
    const std::string digits = number.Write(int(padded.size() - std::ranges::count(padded, ',')),
                                            int(fraction.rfind('0') + 1), whole.find(',') != whole.npos);
    return fmt::format("{}{}{}{}", number.Sign(), pattern.substr(0, first), digits, pattern.substr(end));
}

std::string WriteNumber(Decimal number, std::string_view pattern, int generalDigits) {
    if (pattern.empty()) return WriteGeneral(number, generalDigits);
    const auto letter = static_cast<unsigned char>(pattern[0]);
    if (!std::isalpha(letter) || pattern.size() > 3 || pattern.find_first_not_of("0123456789", 1) != pattern.npos) {
        return WritePicture(number, pattern);
    }

    const std::optional<int> count = ParseInt(pattern.substr(1));
    switch (std::toupper(letter)) {
        case 'D': return WriteFixed(number, std::max(count.value_or(1), 1), 0, false);
        case 'F': return WriteFixed(number, 1, count.value_or(2), false);
        case 'N': return WriteFixed(number, 1, count.value_or(2), true);
        case 'P': number.point += 2; return WriteFixed(number, 1, count.value_or(2), true) + " %";
        case 'G': return WriteGeneral(number, count > 0 ? *count : generalDigits);
        default: throw FormatError(fmt::format("{} is not a number format", QuoteName(pattern)));
    }
}

/// `field` is what stands between the braces: index[,width][:pattern].
std::string WriteField(std::string_view field, std::initializer_list<FormatArgument> arguments) {
    const std::string_view head = field.substr(0, field.find(':'));
    const std::string_view pattern = field.substr(std::min(head.size() + 1, field.size()));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || std::size_t(*index) >= arguments.size() || !width || *width < -WIDEST_FIELD ||
        *width > WIDEST_FIELD) {
        throw FormatError(fmt::format("There is nothing to put in for {}", QuoteName(fmt::format("{{{}}}", field))));
    }

    const FormatArgument& argument = arguments.begin()[*index];
    std::string text;
    if (const auto* whole = std::get_if<std::int64_t>(&argument)) {
        text = FormatNumber(*whole, pattern);
    } else if (const auto* number = std::get_if<float>(&argument)) {
        text = FormatNumber(*number, pattern);
    } else {
        text = std::get<std::string_view>(argument);
    }
    const std::string padding(std::max(std::abs(*width) - int(text.size()), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string ToText(float value) { return FormatNumber(value, ""); }

std::string ToPlainText(float value) {
    if (!std::isfinite(value)) return ToText(value);
    const Decimal number(value);
    return number.Sign() + number.Write(1, 0);
}

std::string ToText(Vector2 value) { return FormatText("({0:F1}, {1:F1})", {value.x, value.y}); }

std::string ToText(Vector3 value) { return FormatText("({0:F1}, {1:F1}, {2:F1})", {value.x, value.y, value.z}); }

std::string ToText(Color value) {
    return FormatText("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", {value.r, value.g, value.b, value.a});
}

std::string FormatNumber(float value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return WriteNumber(Decimal(value), pattern, FLOAT_DIGITS);
}

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    return WriteNumber(Decimal(value), pattern, std::numeric_limits<std::int64_t>::digits10 + 1);
}

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       std::string_view where) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == letter) {
            text += pattern[++i];
        } else {
            const std::size_t close = pattern.find('}', i);
            if (close == i || close == pattern.npos)
                throw FormatError(fmt::format("Unmatched brace in {}", QuoteName(pattern)));
            text += WriteField(pattern.substr(i + 1, close - i - 1), arguments);
            i = close;
        }
        // A pattern that repeats a long value would otherwise take memory out of all proportion to itself.
        if (text.size() > MOST_FORMATTED_BYTES) {
            Log::Warning(
                fmt::format("What \"{:.40}\" gives is cut to its first {} bytes", pattern, MOST_FORMATTED_BYTES),
                where);
            text.resize(CutToBytes(text, MOST_FORMATTED_BYTES).size());
            break;
        }
    }
    return text;
}

}  // namespace Platform
