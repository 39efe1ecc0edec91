#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A local date and time, to the second.
struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    /// The form that `ToText` writes by default and `Parse` reads.
    static constexpr std::string_view GENERAL_PATTERN = "MM/dd/yyyy HH:mm:ss";

    static DateTime Now();
    static std::optional<DateTime> Parse(std::string_view text);

    /// The pattern's letters are y, M, d, H, h, m, s and t. Anything else, or anything in quotes, stands for itself.
    std::string ToText(std::string_view pattern = GENERAL_PATTERN) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Platform
