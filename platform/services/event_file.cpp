/*
 * Adds one timestamped JSON line to an event file, first moving aside a file that the line would
 * make too large.
 */
#include "platform/services/event_file.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "platform/device/application.h"

namespace Platform {

void AppendEvent(std::string_view file, std::string_view members) {
    namespace fs = std::filesystem;
    const std::string line =
        fmt::format("{{\"time\":\"{}\",{}}}\n", DateTime::Now().ToText("yyyy-MM-dd HH:mm:ss"), members);
    const fs::path path = fs::path(Application::Current().dataFolder) / file;

    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // A file that does not exist yet sets `error`, which skips the renaming.
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size + line.size() > LARGEST_EVENT_FILE) fs::rename(path, path.string() + ".old", error);
    // The flush brings out a failed write while the stream is still being tested; otherwise it
    // could stay unseen in the buffer.
    if (!(std::ofstream(path, std::ios::app) << line << std::flush)) Log::Warning(path.string() + " cannot be written");
}

}  // namespace Platform
