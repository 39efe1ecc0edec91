/*
 * Reads single records from the configured data provider and writes batches of changes to it. A
 * read turns the failures it catches into an empty record, so callers can fall back on defaults. A
 * commit notes the old values, applies the changes, asks the provider to make them permanent, and
 * reapplies the old values if either step fails.
 */
#include "core/saveload/save_store.h"

#include <fmt/format.h>

#include "core/saveload/data_provider.h"
#include "core/services/database_general.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/object/json.h"

namespace Tessera::Core {

SaveData SaveStore::Read(std::string_view key, SaveDataType type) {
    const Ref<IDataProvider> provider = DatabaseGeneral::Load()->GetDataProvider();
    const std::string text = provider ? provider->GetString(key) : "";
    try {
        // An empty text counts as no record, and nothing is logged.
        if (text.empty()) return {};
        SaveData data = type.FromJson(text);
        data.SetOrigin(std::string(key));
        return data;
    } catch (const Error& error) {
        Log::Error(fmt::format("The save record {} cannot be read: {}", QuoteName(key), error.what()));
        return {};
    } catch (const std::bad_alloc&) {
        Log::Error(fmt::format("The save record {} cannot be read: there is not enough memory", QuoteName(key)));
        return {};
    }
}

bool SaveStore::Batch::Commit() const {
    const Ref<IDataProvider> provider = DatabaseGeneral::Load()->GetDataProvider();
    if (!provider) {
        Log::Error(fmt::format("Nothing can be saved without a data provider, and {} is missing",
                               QuoteName(DatabaseGeneral::PROVIDER_PATH)));
        return false;
    }
    const auto apply = [&](const std::vector<Change>& list) {
        for (const auto& [key, text] : list) text ? provider->SetString(key, *text) : provider->DeleteKey(key);
    };

    std::vector<Change> undo;
    for (const auto& [key, text] : changes) {
        // All old values are read before the first write, so a key changed twice still gets its
        // original back. An absent key is noted without text, which makes the undo delete it.
        undo.push_back({key, provider->HasKey(key) ? std::optional(provider->GetString(key)) : std::nullopt});
    }
    const bool committed = Guarded(provider.Get(), [&] { apply(changes); }) && provider->Commit();
    if (!committed) Guarded(provider.Get(), [&] { apply(undo); });
    return committed;
}

}  // namespace Tessera::Core
