#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/object/asset.h"

namespace Platform {

class ProjectSettings;

/// What the layers tell the engine about themselves, each in its `RegisterTypes`.
class Registry {
public:
    /// Makes an asset from the bytes of a file. Throws `Error` when they are damaged.
    using Decoder = std::shared_ptr<Asset> (*)(std::string_view path, std::string bytes);

    struct FileType {
        std::string extension;
        const std::type_info* made;
        Decoder decode;
    };

    /// That of the running engine.
    static Registry& Current();

    /// Lets authored data make these classes by name. Abstract bases are not registered.
    template <class... T>
    void Add() {
        (Add(TypeOf<T>()), ...);
    }
    void Add(const TypeInfo& type);

    /// Lets files with this extension (".png") load as a `T`. One extension may serve several classes.
    template <class T>
    void AddFileType(std::string_view extension, Decoder decode) {
        fileTypes.push_back({std::string(extension), &typeid(T), decode});
    }

    /// By short or full name; null when there is none.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& id) const;
    const OrderedMap<std::string, const TypeInfo*>& Types() const { return types; }

    /// The file type for `path` that makes `wanted`, else the first one for its extension, else null.
    const FileType* FindFileType(std::string_view path, const std::type_info& wanted) const;

    /// The class that the asset at each of these paths has to be, or be derived from.
    OrderedMap<std::string, const TypeInfo*> classAt;

    /// Assets that code makes, by the path that loads them. A file of that path takes their place.
    OrderedMap<std::string, std::shared_ptr<Asset> (*)()> builtIns;

    /// Checks of what `project.json` names, run as it is read. Each adds a line for each problem that it finds.
    std::vector<void (*)(const ProjectSettings&, std::vector<std::string>& problems)> projectChecks;

    /// The start-up hooks, run in order.
    std::vector<void (*)()> beforeFirstScene;
    std::vector<void (*)()> afterFirstScene;

private:
    OrderedMap<std::string, const TypeInfo*> types;
    std::vector<FileType> fileTypes;
};

}  // namespace Platform
