/*
 * Looks for a font by its file name in the system's font folders and everything below them, and
 * returns the first match.
 */
#include "platform/ui/font_files.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/base/log.h"

namespace Platform {
namespace {

// Indexed by `FontFile`, so the order must match its enumerators.
constexpr const char* FILE_NAMES[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DroidSansFallbackFull.ttf"};
constexpr const char* FONT_FOLDERS[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

}  // namespace

std::string FindFontFile(FontFile font) {
    namespace fs = std::filesystem;
    const char* name = FILE_NAMES[int(font)];
    for (const char* folder : FONT_FOLDERS) {
        std::error_code error;
        // With an error code passed, a folder that doesn't exist yields no entries instead of
        // throwing.
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error)) {
            if (entry.path().filename() == name) return entry.path();
        }
    }
    Log::Error(fmt::format("The font {} is not installed", name));
    return {};
}

}  // namespace Platform
