/*
 * Turns a type-erased save record into JSON and back through its field description, and throws for
 * records that are missing, undescribed or of the wrong type.
 */
#include "core/saveload/game_save.h"

#include <fmt/format.h>

#include "platform/base/type_name.h"
#include "platform/content/records.h"

namespace Tessera::Core {

NonSerializableException::NonSerializableException(std::string_view typeName)
    : Error(fmt::format("Unable to serialize: {}. Give it a Describe that lists its fields.", typeName)) {}

FieldRef SaveData::AsField() const {
    // Comes first because an empty record has a null `id` too, which the next line would
    // dereference.
    if (!held) throw MissingValue("There is no save record");
    if (!type) throw NonSerializableException(FullTypeName(*id));
    return {held.get(), type};
}

std::string SaveData::ToJson() const { return Records::ToJson(AsField()); }

void SaveData::ThrowNot(const std::type_info& wanted) const {
    throw TypeMismatch(fmt::format("Expected a save record of type {}, but got {}", FullTypeName(wanted),
                                   held ? FullTypeName(*id) : "none"));
}

SaveData SaveDataType::FromJson(std::string_view text) const {
    // The text is decoded into this fresh record before any copy can share it.
    SaveData data = make();
    Records::FromJson(text, data.AsField());
    return data;
}

}  // namespace Tessera::Core
