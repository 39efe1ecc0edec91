#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Text is UTF-8, and there is one culture whatever the locale says.
namespace Platform {

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These know the Latin, Greek and Cyrillic letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool IsWhiteSpace(char32_t character);
/// A decimal digit of any script, not only 0 to 9.
bool IsDecimalDigit(char32_t character);
/// Beyond Latin-1 this goes by whole scripts, so their own digits and marks count as letters too.
bool IsLetter(char32_t character);

/// Takes the first character off `text`, which must not be empty. A broken sequence gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
/// At most `mostBytes` of `text`, without splitting a character.
std::string_view CutToBytes(std::string_view text, std::size_t mostBytes);
/// How much of a name, a path or a key a message quotes.
constexpr std::size_t MOST_QUOTED_BYTES = 200;
/// All of `text` if it is short enough for a message; otherwise its start and "...".
std::string Abridged(std::string_view text, std::size_t mostBytes = MOST_QUOTED_BYTES);
/// A name, a path or a key as a message quotes it: within quotes, escaped as JSON text is, and cut by `Abridged`,
/// with its length in bytes after a long one.
std::string QuoteName(std::string_view text);

/// The whole of `text` as a number; blanks around it and a plus sign are allowed.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

/// " (waitTime?)" for the candidate that `name` is probably a misspelling of; otherwise empty.
std::string SuggestSpelling(std::string_view name, std::span<const std::string_view> candidates);
/// The candidate that `name` is probably a misspelling of, case aside; otherwise empty.
std::string_view NearestSpelling(std::string_view name, std::span<const std::string_view> candidates);

}  // namespace Platform
