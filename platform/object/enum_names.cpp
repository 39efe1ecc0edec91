/*
 * Cuts the names of an enumeration out of the compiler's spelling of its values, then answers
 * lookups in both directions. The position of a name plus `first` is its number, so values without
 * a name keep an empty entry.
 */
#include "platform/object/enum_names.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {

// The spelling ends in "= {Space::World, Space::Self, (Space)2}]" from g++, and in "= <Space::World, 2>]" from clang.
EnumNames::EnumNames(int first, bool isBitSet, std::string_view spelling) : first(first), isBitSet(isBitSet) {
    // Skips "= " and the opening bracket; the two characters cut from the end are the closing
    // bracket and "]".
    spelling.remove_prefix(spelling.find("= ") + 3);
    spelling.remove_suffix(2);
    while (!spelling.empty()) {
        std::string_view value = spelling.substr(0, spelling.find(','));
        // Drops the comma and space too; the last value has neither, hence the minimum.
        spelling.remove_prefix(std::min(value.size() + 2, spelling.size()));
        // "Space::World" becomes "World" and "(Space)2" becomes "2", which is all digits and so
        // stored as empty.
        value.remove_prefix(value.find_last_of(":)") + 1);
        names.push_back(value.find_first_not_of("-0123456789") == value.npos ? "" : value);
    }
}

std::optional<int> EnumNames::Find(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    // An empty name would otherwise match the first value without a name.
    if (name.empty() || found == names.end()) return {};
    return first + int(found - names.begin());
}

unsigned EnumNames::Bits() const {
    unsigned bits = 0;
    for (std::size_t i = 0; i < names.size(); ++i) bits |= names[i].empty() ? 0u : unsigned(first + int(i));
    return bits;
}

bool EnumNames::Has(int number) const {
    if (!isBitSet) return !NameOf(number).empty();
    // With values 1, 2 and 4 the bits are 7: 5 is accepted, 8 is not, and 0 always is.
    return (unsigned(number) & ~Bits()) == 0;
}

std::string_view EnumNames::NameOf(int number) const {
    // A number below `first` wraps to a huge index, so the one comparison below covers both ends.
    const std::size_t index = std::size_t(number) - std::size_t(first);
    return index < names.size() ? names[index] : "";
}

std::string EnumNames::Expected() const {
    if (!isBitSet) return "one of " + List();
    return fmt::format("one of {}, or a number made of their bits, as {} is of all of them", List(), Bits());
}

std::string EnumNames::List() const {
    std::string list;
    for (const std::string_view name : names) {
        if (name.empty()) continue;
        // Tested before a name is added, so the result may run somewhat past 200 characters.
        if (list.size() > 200) return list + ", ...";
        list.append(list.empty() ? "" : ", ").append(name);
    }
    return list;
}

}  // namespace Platform
