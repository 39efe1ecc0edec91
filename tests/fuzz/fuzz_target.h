#pragma once

#include "tests/support/world.h"

namespace Testing {

/// One way in for bad input. It takes any bytes at all, and may refuse them with an `Error` or a line in the log.
/// Whatever else is thrown is a fault, as is a crash, a hang or a sanitizer's report.
struct FuzzTarget {
    using Seeds = std::vector<std::string>;

    /// As scripts/fuzz takes it, and the folder of its kept cases.
    std::string_view name;
    void (*feed)(World& world, std::string_view input);
    /// Sound inputs made from the project as it is today, to start from besides the kept cases.
    Seeds (*makeSeeds)(World& world) = nullptr;
    /// Its inputs are best changed value by value, since most changes to their bytes are only bad JSON.
    bool takesJson = false;

    /// Feeds one input, and forgets the refusals.
    void Try(World& world, std::string_view input) const;
};

extern const FuzzTarget SCENE_TARGET, MEDIA_TARGET, SAVE_TARGET, EXPRESSION_TARGET, FORMULA_TARGET, FORMAT_TARGET;

inline constexpr const FuzzTarget* FUZZ_TARGETS[] = {&SCENE_TARGET,      &MEDIA_TARGET,   &SAVE_TARGET,
                                                     &EXPRESSION_TARGET, &FORMULA_TARGET, &FORMAT_TARGET};

/// The world that every target runs in: the shipped content, with the files of `fixture/` laid over it.
WorldOptions FuzzProject();

/// Opens the fixture's scene, which has one of everything that is saved, and gives its object.
SceneObject& OpenFixture(World& world);

/// Every file under a folder, in order of path; the paths are from that folder.
std::vector<WorldOptions::File> FilesUnder(const std::string& folder);
std::vector<WorldOptions::File> KeptCases(const FuzzTarget& target);

/// Reports a fault unless `promise` holds.
void Require(bool promise, const char* what);

}  // namespace Testing
