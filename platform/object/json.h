#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A parsed JSON value. An object keeps its members in the order they were written.
struct Json {
    enum class Kind { Null, Bool, Number, Text, List, Object };

    static constexpr std::size_t MAX_DEPTH = 128;

    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    std::string text;
    /// A list's elements, or an object's values beside its `keys`.
    std::vector<Json> items;
    std::vector<std::string> keys;

    /// Throws `FormatError` for bad JSON, a repeated key, or nesting past `MAX_DEPTH`.
    static Json Parse(std::string_view source);

    /// `text` as a JSON string, quotes included.
    static std::string Quote(std::string_view text);

    bool Is(Kind wanted) const { return kind == wanted; }

    /// An object's member, or null.
    const Json* Find(std::string_view key) const;
};

}  // namespace Platform
