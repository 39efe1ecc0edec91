/*
 * Keeps classes under their short names and finds them by name or by C++ type, and picks among the
 * file types that serve a path.
 */
#include "platform/object/registry.h"

#include "platform/base/engine_local.h"

namespace Platform {
namespace {

EngineLocal<Registry> current;

}  // namespace

Registry& Registry::Current() { return *current; }

void Registry::Add(const TypeInfo& type) {
    if (Find(type.name) != &type) types.Add(type.name, &type);
}

const TypeInfo* Registry::Find(std::string_view name) const {
    // "Game.Door" is looked up as "Door". Without a dot, `rfind` gives `npos`, and adding 1 wraps
    // to 0, which keeps the whole name.
    const auto* type = types.Find(name.substr(name.rfind('.') + 1));
    // The key has lost its qualifier, so the name is compared again: "Other.Door" must not find
    // "Game.Door".
    return type && (name == (*type)->name || name == (*type)->fullName) ? *type : nullptr;
}

const TypeInfo* Registry::Find(const std::type_info& id) const {
    for (const auto& [name, type] : types) {
        if (*type->test.id == id) return type;
    }
    return nullptr;
}

const Registry::FileType* Registry::FindFileType(std::string_view path, const std::type_info& wanted) const {
    const FileType* first = nullptr;
    for (const FileType& type : fileTypes) {
        if (!path.ends_with(type.extension)) continue;
        if (*type.made == wanted) return &type;
        if (!first) first = &type;
    }
    return first;
}

}  // namespace Platform
