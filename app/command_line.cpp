/*
 * Turns the program's arguments into engine options, or into a text to print, and throws a
 * one-line error for what it cannot use. Parse sets the default folders, lets CLI11 write over
 * them, then hands size, frame count and seed, which arrive as text, to readers that check their
 * range. The content folder is looked at before those values are read, the data folder after
 * everything else. A request for help or the version skips both folder checks.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/content/project_settings.h"
#include "platform/device/application.h"

namespace App {
namespace {

using namespace Platform;

/// The largest screens there are, either way up. A window past them costs memory and time and shows nothing more.
constexpr int LONGEST_SIDE = 7680, SHORTEST_SIDE = 4320;

// Splits at the first x. A half that ParseInt gives no value for counts as 0, so a missing height,
// a bad number and a side below 1 all meet in one test: 1280 alone becomes 1280 and 0, and is
// refused.
void ReadSize(std::string_view text, EngineOptions& options) {
    const std::size_t cross = text.find('x');
    options.width = ParseInt(text.substr(0, cross)).value_or(0);
    options.height = cross == text.npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(options.width, options.height) < 1) {
        throw Error(fmt::format("--size: expected WxH, such as 1280x720, found {}", QuoteName(text)));
    }
    // The longer and the shorter side have their own limits, so a window may stand upright:
    // 4320x7680 passes, but 5000x5000 fails, as its shorter side is above 4320.
    if (std::max(options.width, options.height) > LONGEST_SIDE ||
        std::min(options.width, options.height) > SHORTEST_SIDE) {
        throw Error(fmt::format("--size: a window can be at most {0}x{1} or {1}x{0}, found {2}", LONGEST_SIDE,
                                SHORTEST_SIDE, QuoteName(text)));
    }
}

/// Without its project file, a folder would open a window on nothing, or pass a check of nothing.
void RefuseWithoutProject(const std::string& folder) {
    namespace fs = std::filesystem;
    // With an error code, these calls report failure as false instead of throwing.
    std::error_code error;
    // A folder that is not there is the engine's to tell.
    if (!fs::is_directory(folder, error) || fs::exists(fs::path(folder) / ProjectSettings::FILE_NAME, error)) return;
    throw Error(fmt::format("The folder {} holds no project, as it has no {}; --content names a game's content folder",
                            QuoteName(folder), ProjectSettings::FILE_NAME));
}

/// Else the game would play, and forget at its end whatever the player had won.
void RefuseUnwritableData(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path probe = fs::path(folder) / ".written";
    std::error_code error;
    fs::create_directories(folder, error);
    // Opening a file is the test, and is tried only if the folder is there. The unnamed stream
    // closes at the end of this statement, before the file is removed.
    const bool writable = fs::is_directory(folder, error) && std::ofstream(probe).good();
    fs::remove(probe, error);
    if (writable) return;
    throw Error(
        fmt::format("The data folder {} cannot be made or written; name another with --data", QuoteName(folder)));
}

template <class Number>
Number ReadCount(std::string_view option, std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars itself fails on text without digits and on a number too large for the type. The
    // end test refuses trailing text, as in 12abc, and the sign test is for signed types, which
    // would take -5.
    if (error != std::errc() || end != text.end() || text.starts_with('-')) {
        throw Error(fmt::format("{}: expected a whole number from 0 up, found {}", option, QuoteName(text)));
    }
    return number;
}

}  // namespace

CommandLine CommandLine::Parse(int count, const char* const* arguments) {
    CommandLine line;
    EngineOptions& options = line.options;
    // Set before parsing, as CLI11 leaves a target alone when its option is absent.
    options.contentFolder = DefaultContentFolder();
    options.dataFolder = DefaultDataFolder();
    // Kept as text, so that the readers below word the errors, and an option left out differs from
    // one given as 0.
    std::optional<std::string> size, seed, frames;

    CLI::App parser("Gunship: man the door gun of a helicopter.", "gunship");
    const auto add = [&](const char* name, const char* value, auto& target, const char* help) {
        parser.add_option(name, target, help)->type_name(value);
    };
    add("--content", "DIR", options.contentFolder, "Authored files (default: found from the executable)");
    add("--data", "DIR", options.dataFolder, "Preferences, analytics, screenshots (default: your data folder)");
    add("--scene", "NAME", options.scene,
        "Open a scene that stands alone in place of the usual start. A level's scenes open only together: to try a "
        "level, press START on the title, where a new --data folder starts at the first level");
    add("--size", "WxH", size, "The window's size (default: 1280x720); a window is made to fit the screen");
    add("--seed", "N", seed, "The same seed and input give the same run");
    parser.add_flag("--headless", options.headless, "No window or sound; each frame is 1/60 s, unthrottled");
    add("--frames", "N", frames, "Quit after N frames");
    add("--input", "FILE", options.inputFile,
        "Play touches and keys from JSON lines; touches are at pixels from the bottom left");
    add("--screenshot", "FILE", options.screenshotFile, "Save the last frame as PNG");
    parser.add_flag("--check", line.check, "Read every authored file, report every problem, run nothing");
    parser.set_version_flag("--version", "Gunship " GUNSHIP_VERSION);

    try {
        // CLI11 derives its help and version exceptions from ParseError, so their handlers must
        // stand before the general one, or --help would end as an error.
        parser.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        line.answer = parser.help();
    } catch (const CLI::CallForVersion&) {
        line.answer = parser.version() + "\n";
    } catch (const CLI::ParseError& error) {
        throw Error(fmt::format("{} (see --help)", Abridged(error.what())));
    }

    if (line.answer.empty()) RefuseWithoutProject(options.contentFolder);
    if (size) ReadSize(*size, options);
    if (frames) options.frames = ReadCount<std::int64_t>("--frames", *frames);
    // This asks whether the option was given, not what it holds, so --seed 0 is a fixed seed too.
    options.seed = seed ? ReadCount<std::uint64_t>("--seed", *seed) : std::random_device()();
    options.headless |= line.check;
    options.refuseNoScene = true;
    // Last, so that a mistyped option makes no folder. A check writes nothing.
    if (line.answer.empty() && !line.check) RefuseUnwritableData(options.dataFolder);
    return line;
}

}  // namespace App
