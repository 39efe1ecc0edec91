#include "platform/content/assets.h"

#include <filesystem>

#include "platform/content/content_reader.h"
#include "platform/content/project_settings.h"
#include "platform/object/registry.h"
#include "platform/scene/component.h"

namespace Platform {
namespace {

std::set<std::string> ListFiles(const std::filesystem::path& folder) {
    std::set<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) files.insert(entry.path().lexically_relative(folder));
    }
    return files;
}

}  // namespace

Ref<Object> Assets::Load(std::string_view path, TypeTest wanted) {
    if (const AssetStore::Entry* known = AssetStore::Current().entries.Find(path)) {
        if (Object* found = known->root->StandIn(wanted)) return found;
    }
    return ContentReader().LoadAsset(path, wanted);
}

std::string Assets::PathOf(const Object& object) {
    const auto& paths = AssetStore::Current().paths;
    const auto* component = dynamic_cast<const Component*>(&object);
    auto found = paths.find(object.InstanceId());
    if (found == paths.end() && component) found = paths.find(component->Owner().InstanceId());
    return found == paths.end() ? "" : found->second;
}

int Assets::CheckAll(const std::function<void()>& first) {
    constexpr std::string_view SCENES = "Scenes/", JSON = ".json";
    AssetStore& store = AssetStore::Current();
    store.reported.emplace();
    if (first) first();
    const std::set<std::string> files = ListFiles(store.folder);
    for (std::string_view file : files) {
        if (Registry::Current().FindFileType(file, typeid(Object))) {
            Load<Object>(file);
        } else if (file.ends_with(JSON) && file != ProjectSettings::FILE_NAME) {
            file.remove_suffix(JSON.size());
            file.starts_with(SCENES) ? void(ContentReader().LoadScene(file.substr(SCENES.size())))
                                     : void(Load<Object>(file));
        }
    }
    store.reported.reset();
    return int(files.size());
}

}  // namespace Platform
