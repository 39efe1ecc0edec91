/*
 * Keeps the preferences in memory, read from their file at first use, and writes back those that
 * changed. `Get` and `Set` work on the entries alone; setters and deletions note their key through
 * `MarkChanged`, and `Commit` hands the noted keys to the file. `Save` tries whenever the store
 * exists, and `CommitChanges` only if something has changed since the last try.
 */
#include "platform/device/preferences.h"

#include <fmt/format.h>

#include <set>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/device/application.h"
#include "platform/device/preferences_file.h"

namespace Platform {
namespace {

using Entry = PreferencesFile::Entry;

struct Store {
    // Must stay ahead of `entries`, which is read from it as the store is made. The application's
    // data folder has to be set before the first preference is used.
    PreferencesFile file{Application::Current().dataFolder};
    TextMap<Entry> entries = file.Read();
    // Kept until a write succeeds, so a failed one loses no change. A deleted key stands here
    // without an entry.
    std::set<std::string> changedKeys;
    /// Those of another kind than was asked for, which have been told once.
    std::set<std::string, std::less<>> mismatchesTold;
    /// Those written since the file was read, whose kind on disk no longer counts.
    std::set<std::string, std::less<>> rewritten;
    bool changedSinceLastTry = false;
    std::string lastFailure;

    void MarkChanged(std::string_view key) {
        changedKeys.emplace(key);
        rewritten.emplace(key);
        // If the new value is again asked for as another kind, that is told afresh.
        if (const auto told = mismatchesTold.find(key); told != mismatchesTold.end()) mismatchesTold.erase(told);
        changedSinceLastTry = true;
    }

    bool Commit() {
        // Cleared before the attempt, so that after a failure `CommitChanges` waits for another
        // change and does not try over and over.
        changedSinceLastTry = false;
        try {
            if (!changedKeys.empty()) file.Write(changedKeys, entries);
            changedKeys.clear();
            lastFailure.clear();
            return true;
        } catch (const Error& error) {
            // The same failure twice running is logged once; a success in between makes it news
            // again.
            if (std::exchange(lastFailure, error.what()) != error.what()) {
                Log::Error(fmt::format("The preferences could not be saved: {}", error.what()));
            }
            return false;
        }
    }
};

EngineLocal<Store> store;

std::string_view KindOf(const Entry& entry) {
    constexpr std::string_view KINDS[] = {"text", "a whole number", "a number"};
    // The texts have to stand in the order of the alternatives of `Entry`.
    return KINDS[entry.index()];
}

/// What the entry is, as its owner would call it: a NaN that was read from a NULL is no number to them.
std::string_view KindOf(std::string_view key, const Entry& entry) {
    const std::string_view stored = store->rewritten.contains(key) ? "" : store->file.StoredKind(key);
    return stored.empty() ? KindOf(entry) : stored;
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = store->entries.find(key);
    // Kinds are not converted: a whole number asked for as a float gives null, as a missing key
    // does.
    return found == store->entries.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
T Get(std::string_view key, auto fallback) {
    if (const T* value = Find<T>(key)) return *value;
    // Someone has written to the store by hand: the game goes on, but it is told why a value went back to its default.
    const auto found = store->entries.find(key);
    // A missing key gives the fallback in silence; an entry of another kind is told of the first
    // time only.
    if (found != store->entries.end() && store->mismatchesTold.emplace(key).second) {
        Log::Warning(fmt::format("The preference {} holds {} where {} is wanted, and reads as its default",
                                 QuoteName(key), KindOf(key, found->second), KindOf(Entry(T()))));
    }
    return T(fallback);
}

template <class T>
void Set(std::string_view key, auto value) {
    // An equal value of the same kind costs no write. Setting the int 3 over the float 3 does
    // count as a change, since the kind differs, and so does setting a NaN, which equals nothing.
    if (const T* old = Find<T>(key); old && *old == value) return;
    store->entries[std::string(key)] = T(value);
    store->MarkChanged(key);
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return store->entries.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}
int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set<std::string>(key, value); }
void Preferences::SetInt(std::string_view key, int value) { Set<int>(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set<float>(key, value); }

void Preferences::DeleteKey(std::string_view key) {
    if (store->entries.erase(std::string(key)) > 0) store->MarkChanged(key);
}

void Preferences::DeleteAll() {
    // The entries are emptied first, and the loop runs over the old ones, so each key is marked
    // when it is already gone.
    for (const auto& [key, entry] : std::exchange(store->entries, {})) store->MarkChanged(key);
}

bool Preferences::Save() {
    // A store that was never made holds no changes, and is not made just to be saved.
    if (!store.IfMade()) return true;
    // Forgets the last failure, so that a save asked for outright logs its error even if the same
    // one was told before.
    store->lastFailure.clear();
    return store->Commit();
}

void Preferences::CommitChanges() {
    if (store.IfMade() && store->changedSinceLastTry) store->Commit();
}

}  // namespace Platform
