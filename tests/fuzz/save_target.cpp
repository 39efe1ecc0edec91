/*
 * Fuzzes loading: each input becomes the entire preferences store of a restarted world, the last
 * save is loaded from it, and saving must then still work. The seed is read from the same store
 * after a real save, so it has the form that the feeding expects.
 */
#include <fmt/format.h>

#include <filesystem>

#include "core/localization/localization_manager.h"
#include "core/saveload/save_load_manager.h"
#include "core/services/audio_manager.h"
#include "platform/device/preferences_file.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/json_mutator.h"

namespace Testing {
namespace {

using namespace Tessera;

void OpenEveryParticipant(World& world) {
    OpenFixture(world);
    AudioManager::Instance();
    LocalizationManager::Instance();
}

void ReplaceStore(const World& world, const Json& records) {
    TextMap<PreferencesFile::Entry> entries;
    for (std::size_t i = 0; i < records.Keys().size(); ++i) {
        // Items and keys run in parallel, so one index serves both.
        const Json& record = records.items[i];
        entries[records.Keys()[i]] = record.Is(Json::Kind::Text) ? record.Text() : WriteJson(record);
    }
    std::filesystem::remove(world.data / PreferencesFile::NAME);
    PreferencesFile(world.data.Path()).Write({records.Keys().begin(), records.Keys().end()}, entries);
}

/// The whole store, as an object from key to record. A text stands for itself, so that a record can be bad JSON too.
void FeedSave(World& world, std::string_view input) {
    // Parsed before the restart, so that input which is not JSON throws while the world is
    // untouched.
    const Json records = Json::Parse(input);
    world.Restart([&] { ReplaceStore(world, records); });
    OpenEveryParticipant(world);

    SaveLoadManager& saves = *SaveLoadManager::Instance();
    saves.LoadLast();
    Require(world.StepUntil([] { return !*SaveLoadManager::IsLoading; }), "A load always finishes");
    world.Step(2);
    // Stays false if Save throws before the assignment, so that counts as a failure too.
    bool saved = false;
    Guarded(&saves, [&] { saved = saves.Save(0); });
    Require(saved, "No record keeps the game from saving again");
    saves.DeleteProfile(0);
}

FuzzTarget::Seeds SaveSeeds(World& world) {
    OpenEveryParticipant(world);
    SaveLoadManager::Instance()->Save(0);
    std::vector<std::string> members;
    for (const auto& [key, entry] : PreferencesFile(world.data.Path()).Read()) {
        // The record is JSON already and goes in unquoted: key a with {"b":1} gives "a":{"b":1}.
        // Entries that are not text are left out.
        if (const auto* record = std::get_if<std::string>(&entry)) members.push_back(Json::Quote(key) + ":" + *record);
    }
    return {fmt::format("{{{}}}", fmt::join(members, ",\n"))};
}

}  // namespace

const FuzzTarget SAVE_TARGET{"save", FeedSave, SaveSeeds, /*takesJson=*/true};

}  // namespace Testing
