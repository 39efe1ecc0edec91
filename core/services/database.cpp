/*
 * Builds the path of a settings class's asset: the database folder, then the class name without an
 * extension.
 */
#include "core/services/database.h"

#include <fmt/format.h>

namespace Tessera::Core {

std::string IDatabase::GetAssetFilename(const TypeInfo& type, bool withExtension) {
    return withExtension ? type.name + ".asset" : type.name;
}

std::string IDatabase::PathOf(const TypeInfo& type) {
    return fmt::format("{}/{}", DATABASE_RESOURCE_PATH, GetAssetFilename(type));
}

}  // namespace Tessera::Core
