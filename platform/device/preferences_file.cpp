/*
 * Loads the preferences table of a SQLite file into a map and writes changed keys back in one
 * transaction. The constructor takes a lock on the folder, then `Read` fills the map, and `Write`
 * later brings the file into line with it. Each call opens its own `Database`, so no connection
 * stays open between them. What ties the calls together is `refusal`: once a lock, a read or a
 * set-aside has failed it holds the reason, nothing here clears it, and `Write` throws it instead
 * of touching the file.
 */
#include "platform/device/preferences_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Marks contents that cannot be used, as against a file that could not be reached. `Read` moves a
// damaged file out of the way and carries on, while a plain `Error` leaves the file in place and
// blocks writing.
class Damaged : public Error {
public:
    using Error::Error;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// An open database. Closing it rolls back whatever was not committed.
class Database {
public:
    Database(const std::string& path, int flags) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        // SQLite usually hands back a handle even when opening fails. It is owned before the check
        // so that the message can be read from it and it is still closed.
        handle.reset(opened);
        Check(status);
        // Waits up to a second for a lock held by another connection before giving up as busy.
        sqlite3_busy_timeout(opened, 1000);
    }

    void Run(const char* sql) { Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True while there is a row.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int Check(int status) const {
        // A row and the end of the rows both pass, so `Step` can turn them into true and false;
        // other results throw.
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
        // Our statements are fixed, so one that makes no sense to SQLite has met a table that is not ours.
        const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
        damaged ? throw Damaged(sqlite3_errmsg(handle.get())) : throw Error(sqlite3_errmsg(handle.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> handle{nullptr, sqlite3_close_v2};
};

// Reads by length rather than to a zero byte, so text with zeros inside survives. SQLite gives a
// null pointer for NULL and for an empty blob, and both become the empty string.
std::string TextAt(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : "";
}

// `storedKinds` keeps views of these literals, which last as long as the program, so `StoredKind`
// can hand them out freely.
constexpr std::string_view NULL_KIND = "no value (NULL)", BLOB_KIND = "bytes (a BLOB)";

/// Nothing, after a warning, for a number that does not fit its kind: it then reads as the default of whoever asks.
std::optional<PreferencesFile::Entry> EntryAt(const Statement& row, int column, std::string_view key) {
    const auto doesNotFit = [&](const auto& number, std::string_view kind) {
        Log::Warning(fmt::format("The preference {} holds {}, which does not fit {}, and reads as its default",
                                 QuoteName(key), number, kind));
        return std::nullopt;
    };
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: {
            const std::int64_t number = sqlite3_column_int64(row.get(), column);
            // 2147483647 is kept and 2147483648 is dropped, rather than wrapping round to a
            // negative number.
            if (!std::in_range<int>(number)) return doesNotFit(number, "a whole number");
            return int(number);
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(row.get(), column);
            // A double of 1e39 is beyond the largest float, about 3.4e38, and is dropped. A stored
            // infinity is let through, since a float can hold it.
            if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) {
                return doesNotFit(number, "a number");
            }
            return float(number);
        }
        case SQLITE_NULL: return std::nanf("");  // SQLite stores NaN so.
        default: return TextAt(row, column);
    }
}

// SQLITE_STATIC makes SQLite read the caller's bytes without copying them, so the text must stay
// put until the statement has been stepped. In `Write` it lives in the key set or the entry map,
// which both outlast the loop.
void Bind(const Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
void Bind(const Statement& statement, int index, int number) { sqlite3_bind_int(statement.get(), index, number); }
void Bind(const Statement& statement, int index, float number) { sqlite3_bind_double(statement.get(), index, number); }

TextMap<PreferencesFile::Entry> ReadEntries(const std::string& path, TextMap<std::string_view>& storedKinds) {
    // Open for writing where we may: that is what rolls back the journal of a process that died in a commit.
    Database database(path, SQLITE_OPEN_READWRITE);
    // Stops at the first fault found. A sound file gives one row, "ok"; other text becomes the
    // reason told when the file is set aside.
    const Statement check = database.Prepare("PRAGMA integrity_check(1)");
    if (database.Step(check) && TextAt(check, 0) != "ok") throw Damaged(TextAt(check, 0));

    TextMap<PreferencesFile::Entry> entries;
    // A first commit that never ended leaves an empty file. Any other has to hold our table.
    if (std::error_code error; fs::is_empty(path, error)) return entries;
    const Statement rows = database.Prepare("SELECT key, value FROM preferences");
    while (database.Step(rows)) {
        std::string key = TextAt(rows, 0);
        // Noted separately because `EntryAt` turns a NULL into a NaN and a blob into text, after
        // which the original kind can no longer be told.
        const int stored = sqlite3_column_type(rows.get(), 1);
        if (stored == SQLITE_NULL || stored == SQLITE_BLOB)
            storedKinds[key] = stored == SQLITE_NULL ? NULL_KIND : BLOB_KIND;
        if (auto entry = EntryAt(rows, 1, key)) entries[std::move(key)] = std::move(*entry);
    }
    return entries;
}

}  // namespace

PreferencesFile::PreferencesFile(std::string dataFolder)
    : folder(std::move(dataFolder)), path(fs::path(folder) / NAME) {
    // Taken before any read, so that `refusal` is already set when `SetAside` asks whether it may
    // rename the file.
    Lock();
}

PreferencesFile::~PreferencesFile() {
    if (lock >= 0) close(lock);
}

void PreferencesFile::Lock() {
    std::error_code error;
    fs::create_directories(folder, error);
    // The lock is on the folder because the file may not exist yet and can be renamed. It lasts
    // until the descriptor is closed; O_CLOEXEC keeps a program started from this one from holding
    // it on.
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        // The refusal only stops writing: `Read` still tries the file, and the game can run on
        // what it finds.
        refusal = fmt::format("the folder {} cannot be used", folder);
    } else if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        refusal = fmt::format("another copy of the game is using {}", path);
    }
}

TextMap<PreferencesFile::Entry> PreferencesFile::Read() {
    storedKinds.clear();
    try {
        std::error_code error;
        // A missing file is no failure: the map is empty, `refusal` stays as it was, and the first
        // `Write` creates the file.
        if (fs::exists(path, error)) return ReadEntries(path, storedKinds);
        if (error) throw Error(error.message());  // It may well be there, and must not be taken for a first run.
    } catch (const Damaged& damage) {
        SetAside(damage.what());
    } catch (const Error& error) {
        refusal = fmt::format("{} could not be read: {}", path, error.what());
        Log::Error(refusal);
    } catch (const std::bad_alloc&) {
        refusal = fmt::format("{} could not be read: there is not enough memory", path);
        Log::Error(refusal);
    }
    return {};
}

std::string_view PreferencesFile::StoredKind(std::string_view key) const {
    const auto found = storedKinds.find(key);
    return found == storedKinds.end() ? "" : found->second;
}

void PreferencesFile::SetAside(std::string_view damage) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // Never overwrites an earlier casualty: the names tried are ".damaged", ".damaged-2",
    // ".damaged-3" and so on, until one is free.
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    // Skipped when writing is already refused, since another copy of the game may be using the
    // file.
    if (refusal.empty()) fs::rename(path, aside, error);
    if (!refusal.empty() || error) {
        refusal = fmt::format("{} is damaged ({}) and could not be set aside", path, damage);
        return Log::Error(refusal);
    }
    // A journal left behind would be taken for that of the next file made under this name, and
    // rolled back into it. Often there is none, so the error is ignored.
    fs::rename(path + "-journal", aside + "-journal", error);
    Log::Error(fmt::format("{} is damaged ({}). It is kept as {}, and the game starts afresh", path, damage, aside));
}

void PreferencesFile::Write(const std::set<std::string>& keys, const TextMap<Entry>& entries) {
    if (!refusal.empty()) throw Error(refusal);
    try {
        Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // IMMEDIATE takes the write lock at once instead of at the first change. The `value`
        // column has no declared type, so SQLite keeps each value's kind as bound: 1.0 stays a
        // float and does not come back as an int.
        database.Run("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
        const Statement put = database.Prepare("REPLACE INTO preferences VALUES (?, ?)");
        const Statement remove = database.Prepare("DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : keys) {
            const auto entry = entries.find(key);
            // A changed key that is no longer among the entries was deleted, so its row goes too.
            const Statement& statement = entry == entries.end() ? remove : put;
            Bind(statement, 1, key);
            if (entry != entries.end()) std::visit([&](const auto& value) { Bind(put, 2, value); }, entry->second);
            database.Step(statement);
            // A statement has to be reset before it can be bound again for the next key.
            sqlite3_reset(statement.get());
        }
        database.Run("COMMIT");
    } catch (const Error& error) {
        // An exception from inside the loop has by now closed the database, which undid the whole
        // transaction.
        throw Error(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace Platform
