#pragma once

#include <set>
#include <string>
#include <variant>

#include "platform/base/ordered_map.h"

namespace Platform {

/// The SQLite file behind `Preferences`. The first copy of the game to open it is the only one that may write to it.
class PreferencesFile {
public:
    using Entry = std::variant<std::string, int, float>;

    static constexpr std::string_view NAME = "preferences.sqlite";

    explicit PreferencesFile(std::string folder);
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;
    ~PreferencesFile();

    /// Nothing, after a logged error, from a file that cannot be read. A damaged one is set aside under another name.
    TextMap<Entry> Read();
    /// What the last `Read` found stored under `key` when that was none of the kinds of `Entry`: "no value (NULL)",
    /// which reads as a NaN since SQLite stores one so, or "bytes (a BLOB)", which read as text. Otherwise empty.
    std::string_view StoredKind(std::string_view key) const;

    /// Makes the file agree with `entries` about `keys`, all or nothing. Throws `Error`.
    void Write(const std::set<std::string>& keys, const TextMap<Entry>& entries);

private:
    void Lock();
    void SetAside(std::string_view damage);

    std::string folder, path;
    TextMap<std::string_view> storedKinds;
    int lock = -1;
    /// Why writing could now destroy something that we have not read; empty when it cannot.
    std::string refusal;
};

}  // namespace Platform
