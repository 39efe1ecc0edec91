#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/color.h"
#include "platform/base/maths.h"

// The formatter for authored patterns. Authored text never goes to fmt or printf as a format string.
namespace Platform {

/// At most seven significant digits. From ten million up, and below a ten-thousandth, with an exponent: "1.5E+07".
std::string ToText(float value);
/// The same digits, never with an exponent.
std::string ToPlainText(float value);
/// "(1.0, 2.5)"
std::string ToText(Vector2 value);
std::string ToText(Vector3 value);
/// "RGBA(1.000, 0.500, 0.000, 1.000)"
std::string ToText(Color value);

/// Writes a number by a pattern: a picture such as "00", "0.##", "#,##0" or "0%", or a letter with an optional
/// count: D (whole, padded), F (fixed), N (grouped), P (per cent) or G (general). Halves round away from zero.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(std::int64_t value, std::string_view pattern);

using FormatArgument = std::variant<std::int64_t, float, std::string_view>;

/// Past this, a formatted text is cut short, with a warning.
constexpr std::size_t MOST_FORMATTED_BYTES = 100'000;

/// Fills "{0}", "{1:D2}" and "{0,6:0.0}" from `arguments`; "{{" and "}}" are braces. Throws `FormatError`. A text
/// that is cut short is logged as at `where`, the path of the object that formats it.
std::string FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       std::string_view where = {});

}  // namespace Platform
