#pragma once

#include "core/saveload/game_save.h"

namespace Tessera::Core {

/// The save records in the data provider of the general settings.
namespace SaveStore {

/// None when nothing is stored under `key`. Text that does not decode gives none too, is logged, and stays as it is.
SaveData Read(std::string_view key, SaveDataType type);

/// The same, with a default record in place of none.
template <class Record>
Record ReadOrDefault(std::string_view key) {
    const SaveData data = Read(key, SaveDataType::Of<Record>());
    return data ? data.As<Record>() : Record();
}

/// Changes that reach the store together, or not at all.
class Batch {
public:
    /// Encodes at once. Throws `NonSerializableException`.
    void Write(std::string key, const SaveData& record) { changes.push_back({std::move(key), record.ToJson()}); }
    void Delete(std::string key) { changes.push_back({std::move(key)}); }

    /// False, after a logged error, when the store did not take them; it then holds what it held before.
    bool Commit() const;

private:
    struct Change {
        std::string key;
        /// Nothing deletes the key.
        std::optional<std::string> text;
    };

    std::vector<Change> changes;
};

}  // namespace SaveStore
}  // namespace Tessera::Core
