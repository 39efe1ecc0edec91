/*
 * Works out the default folders for data and content from the environment and the executable's
 * place.
 */
#include "platform/device/application.h"

#include <cstdlib>
#include <filesystem>

namespace Platform {

namespace fs = std::filesystem;

std::string DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is ignored; without HOME, the working directory stands in.
    return (data && *data == '/' ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "gunship";
}

std::string DefaultContentFolder() {
    std::error_code error;
    // For /opt/game/bin/run it tries /opt/game/bin/content, /opt/game/content, /opt/content and
    // /content. An unreadable link gives an empty path and no search.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "content", error)) return folder / "content";
    }
    return {};
}

}  // namespace Platform
