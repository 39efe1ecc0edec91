#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A parsed JSON value. An object keeps its members in the order they were written.
///
/// A text's characters and an object's keys share their storage, which keeps a tree of small values to a small
/// multiple of its text.
struct Json {
    enum class Kind : std::uint8_t { Null, Bool, Number, Text, List, Object };

    static constexpr std::size_t MAX_DEPTH = 128;

    /// Set when it is made.
    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    /// A list's elements, or an object's values beside its `Keys()`.
    std::vector<Json> items;

    Json() noexcept {}
    /// An empty one of that kind.
    explicit Json(Kind kind);
    static Json OfBool(bool flag);
    static Json OfNumber(double number);
    static Json OfText(std::string text);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Throws `FormatError` for bad JSON, a repeated key, or nesting past `MAX_DEPTH`.
    static Json Parse(std::string_view source);

    /// `text` as a JSON string, quotes included.
    static std::string Quote(std::string_view text);

    bool Is(Kind wanted) const { return kind == wanted; }

    /// A text's characters; empty for anything else.
    const std::string& Text() const;
    /// An object's keys, one for each of `items`; empty for anything else.
    const std::vector<std::string>& Keys() const;
    /// Throws `FormatError` for anything but an object.
    std::vector<std::string>& Keys();

    /// An object's member, or null.
    const Json* Find(std::string_view key) const;

private:
    void Release() noexcept;
    void TakeFrom(Json&& other) noexcept;

    union {
        std::string text;
        std::vector<std::string> keys;
    };
};

}  // namespace Platform
