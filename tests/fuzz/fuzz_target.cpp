/*
 * Runs fuzz inputs against a target and collects the files that the runs start from. Project,
 * fixture and kept cases all come from one folder beside the shipped content, read by FilesUnder.
 */
#include "tests/fuzz/fuzz_target.h"

#include <filesystem>

#include "platform/base/files.h"
#include "platform/content/scenes.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

fs::path FuzzFolder() { return fs::path(ShippedContent()).parent_path() / "tests/fuzz"; }

}  // namespace

void FuzzTarget::Try(World& world, std::string_view input) const {
    // Only an Error counts as a refusal; a promise broken in Require passes through to the caller.
    try {
        feed(world, input);
    } catch (const Error&) {
    }
    // Emptied so that the next input starts with a clear log.
    world.TakeErrors();
    world.TakeWarnings();
    world.TakeInfos();
}

WorldOptions FuzzProject() {
    return {.shipped = {"."}, .files = FilesUnder(FuzzFolder() / "fixture"), .scene = "Empty"};
}

SceneObject& OpenFixture(World& world) {
    const SceneLoad load = Scenes::Load("Fixture", LoadSceneMode::Single, Work::Own);
    world.Step();
    Require(load.IsDone() && !load.Failed(), "The fixture opens");
    return world.Find("Keeper");
}

std::vector<WorldOptions::File> FilesUnder(const std::string& folder) {
    std::vector<WorldOptions::File> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Entries that give no bytes are left out.
        if (const auto bytes = ReadWholeFile(entry.path())) {
            files.push_back({entry.path().lexically_relative(folder), *bytes});
        }
    }
    // Directory iteration has no fixed order, so sorting keeps runs repeatable.
    std::ranges::sort(files, {}, &WorldOptions::File::path);
    return files;
}

std::vector<WorldOptions::File> KeptCases(const FuzzTarget& target) {
    return FilesUnder(FuzzFolder() / "cases" / target.name);
}

void Require(bool promise, const char* what) {
    if (!promise) throw std::logic_error(std::string("Broken promise: ") + what);
}

}  // namespace Testing
