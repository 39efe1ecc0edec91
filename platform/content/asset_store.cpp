/*
 * Keeps what has been read from the content folder and guards the way to its files. `ReadFile` and
 * `HasFile` both go through `Locate`, so they share one test for paths that lead out. Entries are
 * settled from a given position to the end: `Keep` makes their objects findable by instance id,
 * and `Drop` takes them away again.
 */
#include "platform/content/asset_store.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/base/engine_local.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

EngineLocal<AssetStore> current;

// Expects a normalized path: there ".." can stand only at the front, as "a/../../b" has become
// "../b", so the first part tells enough.
bool LeadsOut(const fs::path& relative) { return relative.is_absolute() || *relative.begin() == ".."; }

}  // namespace

Ref<Object> IdScope::Find(std::string_view id) const {
    if (const auto own = ids.find(id); own != ids.end()) return own->second;
    const std::size_t slash = id.find('/');
    // For "truck/door" the use "truck" is asked for "door". Its answer is final, even when null:
    // `base` is not tried after it.
    if (const auto use = uses.find(id.substr(0, slash)); use != uses.end()) {
        return use->second->Find(id.substr(slash + 1));
    }
    return base ? base->Find(id) : nullptr;
}

AssetStore& AssetStore::Current() { return *current; }

std::string AssetStore::Locate(std::string_view file) const {
    const fs::path relative = fs::path(file).lexically_normal();
    // Links are followed before the second test, so one that points outside does not get through either.
    std::error_code error;
    const fs::path located = fs::weakly_canonical(folder / relative, error);
    const fs::path followed = located.lexically_relative(fs::weakly_canonical(folder, error));
    // A zero byte would end the path early for the system, which would then open another file than
    // the one named.
    if (file.find('\0') != file.npos || LeadsOut(relative) || (!followed.empty() && LeadsOut(followed))) {
        throw ContentError(QuoteName(file) + " leads out of the content folder");
    }
    return located;
}

std::optional<std::string> AssetStore::ReadFile(std::string_view file) const {
    const std::string located = Locate(file);
    std::error_code error;
    const fs::file_status status = fs::status(located, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw ContentError(fmt::format("{} is a folder or something else, not a file", QuoteName(file)));
    }
    const std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(located, error) : 0;
    // The ending alone picks the limit: 16 << 20 is 16777216 bytes for ".json", and a file of
    // exactly that size still passes.
    const std::uintmax_t most = file.ends_with(".json") ? MOST_TEXT_BYTES : MOST_MEDIA_BYTES;
    if (!error && size > most) {
        throw ContentError(
            fmt::format("{} has {} bytes, more than the {} bytes ({} MB) that a content file of its kind may have",
                        QuoteName(file), size, most, most >> 20));
    }
    return ReadWholeFile(located);
}

bool AssetStore::HasFile(std::string_view file) const {
    std::error_code error;
    return fs::is_regular_file(Locate(file), error);
}

void AssetStore::Keep(int first) {
    for (auto held = entries.begin() + first; held != entries.end(); ++held) {
        const Entry& entry = held->second;
        paths[entry.root->InstanceId()] = entry.path;
        if (!entry.scope) continue;
        // The object "door" in "Props/Truck" gets "Props/Truck@door". `emplace` leaves a path that
        // is already there, so a root with an id of its own keeps the plain one.
        for (const auto& [id, object] : entry.scope->ids) paths.emplace(object->InstanceId(), entry.path + "@" + id);
    }
}

// Goes from the newest entry back, and forgets the paths first, while the entry still holds the
// objects whose instance ids are needed.
void AssetStore::Drop(int first) {
    while (entries.Count() > first) {
        const Entry& entry = std::prev(entries.end())->second;
        if (entry.root) paths.erase(entry.root->InstanceId());
        if (entry.scope) {
            for (const auto& [id, object] : entry.scope->ids) {
                if (object) paths.erase(object->InstanceId());
            }
        }
        entries.Remove(std::string(std::prev(entries.end())->first));
    }
}

}  // namespace Platform
