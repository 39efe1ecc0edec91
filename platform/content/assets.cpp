/*
 * Finds assets by path, trying what the store already holds before it starts a `ContentReader`.
 * Two functions go through the folder's sorted file list: `PathsMentioning` searches the text
 * without making objects, while `CheckAll` loads the files with the store's `reported` set in
 * place, so that a repeated mistake is logged once.
 */
#include "platform/content/assets.h"

#include <filesystem>

#include "platform/content/content_reader.h"
#include "platform/content/project_settings.h"
#include "platform/object/registry.h"
#include "platform/scene/component.h"

namespace Platform {
namespace {

// Sorted, so that a check takes the files in the same order each time. A folder that cannot be
// opened gives an empty set.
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
        // An entry of another class falls through to the reader, which logs the mismatch. Decoded
        // files are kept under a key with their type in it, so they miss here too and are found by
        // the reader.
        if (Object* found = known->root->StandIn(wanted)) return found;
    }
    return ContentReader().LoadAsset(path, wanted);
}

std::string Assets::PathOf(const Object& object) {
    const auto& paths = AssetStore::Current().paths;
    const auto* component = dynamic_cast<const Component*>(&object);
    auto found = paths.find(object.InstanceId());
    // A component without a path of its own goes by that of its owner.
    if (found == paths.end() && component) found = paths.find(component->Owner().InstanceId());
    return found == paths.end() ? "" : found->second;
}

std::vector<std::string> Assets::PathsMentioning(std::string_view word) {
    constexpr std::string_view SCENES = "Scenes/", JSON = ".json";
    const AssetStore& store = AssetStore::Current();
    std::vector<std::string> paths;
    for (std::string_view file : ListFiles(store.folder)) {
        if (!file.ends_with(JSON) || file.starts_with(SCENES) || file == ProjectSettings::FILE_NAME) continue;
        std::optional<std::string> text;
        try {
            text = store.ReadFile(file);
        } catch (const ContentError&) {
            continue;  // too large to be read as an asset either
        }
        if (text && text->find(word) != std::string::npos)
            paths.emplace_back(file.substr(0, file.size() - JSON.size()));
    }
    return paths;
}

int Assets::CheckAll(const std::function<void()>& first) {
    constexpr std::string_view SCENES = "Scenes/", JSON = ".json";
    AssetStore& store = AssetStore::Current();
    // Has to be set before `first` runs, so that its mistakes count among those told once.
    store.reported.emplace();
    if (first) first();
    const std::set<std::string> files = ListFiles(store.folder);
    for (std::string_view file : files) {
        if (Registry::Current().FindFileType(file, typeid(Object))) {
            Load<Object>(file);
        } else if (file.ends_with(JSON) && file != ProjectSettings::FILE_NAME) {
            file.remove_suffix(JSON.size());
            // "Scenes/Town.json" is loaded as the scene "Town", since `LoadScene` adds the folder
            // and the ending itself.
            file.starts_with(SCENES) ? void(ContentReader().LoadScene(file.substr(SCENES.size())))
                                     : void(Load<Object>(file));
        }
    }
    store.reported.reset();
    return int(files.size());
}

}  // namespace Platform
