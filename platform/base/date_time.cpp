#include "platform/base/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "platform/base/text.h"

namespace Platform {
namespace {

constexpr std::string_view MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view DAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::chrono::year_month_day CalendarDay(const DateTime& date) {
    return std::chrono::year(date.year) / date.month / date.day;
}

/// What a run of `count` equal pattern letters stands for.
std::string Piece(const DateTime& date, char letter, std::size_t count) {
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, std::min<std::size_t>(count, 2)); };
    const auto word = [&](std::string_view name) { return std::string(count == 3 ? name.substr(0, 3) : name); };
    const bool named = count > 2 && CalendarDay(date).ok();
    switch (letter) {
        case 'y': return count > 2 ? fmt::format("{:04}", date.year) : number(date.year % 100);
        case 'M': return named ? word(MONTHS[date.month - 1]) : number(date.month);
        case 'd': return named ? word(DAYS[std::chrono::weekday(CalendarDay(date)).c_encoding()]) : number(date.day);
        case 'H': return number(date.hour);
        case 'h': return number((date.hour + 11) % 12 + 1);
        case 'm': return number(date.minute);
        case 's': return number(date.second);
        case 't': return std::string(date.hour < 12 ? "AM" : "PM").substr(0, count);
        default: return std::string(count, letter);
    }
}

}  // namespace

DateTime DateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != GENERAL_PATTERN.size()) return {};
    const auto part = [&](std::string_view letters) {
        return ParseInt(text.substr(GENERAL_PATTERN.find(letters), letters.size())).value_or(-1);
    };
    const DateTime date{part("yyyy"), part("MM"), part("dd"), part("HH"), part("mm"), part("ss")};
    const bool timeOk = unsigned(date.hour) < 24 && unsigned(date.minute) < 60 && unsigned(date.second) <= 60;
    if (!CalendarDay(date).ok() || !timeOk || date.ToText() != text) return {};
    return date;
}

std::string DateTime::ToText(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\'' || letter == '"') {
            const std::size_t close = std::min(pattern.find(letter, 1), pattern.size());
            text += pattern.substr(1, close - 1);
            length = std::min(close + 1, pattern.size());
        } else {
            text += Piece(*this, letter, length);
        }
        pattern.remove_prefix(length);
    }
    return text;
}

}  // namespace Platform
