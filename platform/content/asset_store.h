#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/ordered_map.h"
#include "platform/object/object.h"

namespace Platform {

/// The ids of one file, or of one use of a template inside a file.
struct IdScope {
    /// "door", or "truck/door" for one inside the use of a template that is named "truck".
    Ref<Object> Find(std::string_view id) const;

    std::string file;
    TextMap<Ref<Object>> ids;
    TextMap<std::shared_ptr<IdScope>> uses;
    /// When the file's one object starts as a template: that template's ids, which then count as the file's own.
    std::shared_ptr<IdScope> base;
};

/// Owns what has been read from the content folder. Game code goes through `Assets`.
class AssetStore {
public:
    struct Entry {
        std::shared_ptr<Object> owned;
        /// The asset, or the template's root.
        Ref<Object> root;
        std::string path;
        std::shared_ptr<IdScope> scope;
    };

    /// The largest authored JSON file, and the largest picture, sound, mesh or video.
    static constexpr std::uintmax_t MOST_TEXT_BYTES = std::uintmax_t(16) << 20, MOST_MEDIA_BYTES = std::uintmax_t(512)
                                                                                                   << 20;

    static AssetStore& Current();

    /// The bytes of a file under `folder`; nothing when there is none. Throws `ContentError` for a path that leads out,
    /// and for a file larger than its kind may be.
    std::optional<std::string> ReadFile(std::string_view file) const;
    bool HasFile(std::string_view file) const;

    /// Gives the entries from `first` on their paths, or else drops them.
    void Keep(int first);
    void Drop(int first);

    std::string folder;
    OrderedMap<std::string, Entry> entries;
    /// By instance id.
    std::unordered_map<int, std::string> paths;
    /// While the whole folder is being checked, the mistakes reported so far.
    std::optional<std::set<std::string>> reported;

private:
    std::string Locate(std::string_view file) const;
};

}  // namespace Platform
