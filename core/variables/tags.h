#pragma once

#include "core/tessera.h"
#include "platform/object/asset.h"
#include "platform/object/fields.h"

namespace Tessera::Variables {

/// A colour written as text.
struct HexColor {
    std::string hex = "#ffffff";

    /// White for text that is no colour.
    Color GetColor() const { return ParseColor(hex).value_or(WHITE); }

    void Describe(Fields& fields) { fields.Short("hex", hex); }
};

/// A coloured label that authors sort variables by.
struct Tag {
    static constexpr std::string_view COLOR_NAMES[] = {"Red",  "Pink", "Grape", "Violet", "Indigo", "Blue",
                                                       "Cyan", "Teal", "Green", "Lime",   "Yellow", "Orange"};
    static constexpr std::string_view COLOR_HEXS[] = {"#f03e3e", "#d6336c", "#ae3ec9", "#7048e8", "#4263eb", "#1c7ed6",
                                                      "#1098ad", "#0ca678", "#37b24d", "#74b816", "#f59f00", "#f76707"};

    std::string name;
    /// An index into the two tables.
    int color = 0;

    /// White for an index outside them.
    Color GetColor() const {
        return std::size_t(color) < std::size(COLOR_HEXS) ? ParseColor(COLOR_HEXS[color]).value_or(WHITE) : WHITE;
    }

    void Describe(Fields& fields) {
        fields.Short("name", name);
        fields("color", color);
    }
};

/// What each bit of a variable's `tags` stands for.
class GlobalTags : public Asset {
public:
    static constexpr std::size_t COUNT = 32;

    std::vector<Tag> tags = std::vector<Tag>(COUNT);

    void Describe(Fields& fields) override { fields.Short("tags", tags); }
    void AfterLoad() override { tags.resize(COUNT); }
};

}  // namespace Tessera::Variables
