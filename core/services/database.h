#pragma once

#include "core/tessera.h"
#include "platform/content/assets.h"
#include "platform/object/registry.h"

namespace Tessera::Core {

/// The base of the project-wide settings. There is one asset of each class, named after it.
class IDatabase : public Asset {
public:
    static constexpr std::string_view DATABASE_RESOURCE_PATH = "Tessera/Databases";

    /// The shared asset. When the project has none: a new one with default values, or null with `onlyLoad`.
    template <std::derived_from<IDatabase> T>
    static std::shared_ptr<T> LoadDatabase(bool onlyLoad = false) {
        static const std::string path = PathOf(TypeOf<T>());
        if (const Ref<T> shared = Assets::Load<T>(path)) return std::static_pointer_cast<T>(shared->shared_from_this());
        return onlyLoad ? nullptr : Make<T>();
    }

    /// A copy that the caller may change.
    template <std::derived_from<IDatabase> T>
    static std::shared_ptr<T> LoadDatabaseCopy() {
        return CopyAsset(*LoadDatabase<T>());
    }

    static std::string GetAssetFilename(const TypeInfo& type, bool withExtension = false);

    /// Lets authored data name these classes, and has the reader refuse a database file that holds another.
    template <std::derived_from<IDatabase>... T>
    static void Register(Registry& registry) {
        registry.Add<T...>();
        ((registry.classAt[PathOf(TypeOf<T>())] = &TypeOf<T>()), ...);
    }

private:
    static std::string PathOf(const TypeInfo& type);
};

/// Settings of the editing tools. The game reads nothing from them.
class DatabaseQuickstart : public IDatabase {
public:
    static std::shared_ptr<DatabaseQuickstart> Load() { return LoadDatabase<DatabaseQuickstart>(); }
};

/// Likewise.
class DatabaseFeedback : public IDatabase {
public:
    static std::shared_ptr<DatabaseFeedback> Load() { return LoadDatabase<DatabaseFeedback>(); }
};

}  // namespace Tessera::Core
