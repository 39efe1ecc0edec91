#include "platform/object/enum_names.h"

#include <algorithm>
#include <cctype>

namespace Platform {

// The spelling ends in "= {Space::World, Space::Self, (Space)2}]" from g++, and in "= <Space::World, 2>]" from clang.
EnumNames::EnumNames(std::string_view spelling) {
    spelling.remove_prefix(spelling.find("= ") + 3);
    spelling.remove_suffix(2);
    while (!spelling.empty()) {
        std::string_view value = spelling.substr(0, spelling.find(','));
        spelling.remove_prefix(std::min(value.size() + 2, spelling.size()));
        value.remove_prefix(value.find_last_of(":)") + 1);
        names.push_back(value.empty() || std::isdigit(static_cast<unsigned char>(value[0])) ? "" : value);
    }
}

std::optional<int> EnumNames::Find(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    if (name.empty() || found == names.end()) return {};
    return int(found - names.begin());
}

std::string_view EnumNames::NameOf(int number) const { return std::size_t(number) < names.size() ? names[number] : ""; }

std::string EnumNames::List() const {
    std::string list;
    for (const std::string_view name : names) {
        if (name.empty()) continue;
        if (list.size() > 200) return list + ", ...";
        list.append(list.empty() ? "" : ", ").append(name);
    }
    return list;
}

}  // namespace Platform
