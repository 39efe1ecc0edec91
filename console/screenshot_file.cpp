/*
 * Builds a path from the time and probes the disk for a free name.
 */
#include "console/screenshot_file.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/device/shared_storage.h"

namespace Orla::DEBUG {

std::string NewScreenshotFile(const Platform::DateTime& time) {
    const std::string stem = Platform::LocateSharedStorage("/mnt/sdcard/DCIM/ScreenShot/") + "ScreenShotImage_" +
                             time.ToText("yyyyMMddhhmmss");
    std::string path = stem + ".png";
    std::error_code error;
    // Tries `_2`, then `_3` and so on; if `exists` fails it returns false, which ends the search.
    for (int number = 2; std::filesystem::exists(path, error); ++number) path = fmt::format("{}_{}.png", stem, number);
    return path;
}

}  // namespace Orla::DEBUG
