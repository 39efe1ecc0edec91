/*
 * Maps a phone path to a local one: with the data folder "/data", "/mnt/sdcard/a/b.txt" becomes
 * "/data/a/b.txt". Other paths, and all paths on a handheld, come back unchanged.
 */
#include "platform/device/shared_storage.h"

#include <filesystem>

#include "platform/device/application.h"
#include "platform/device/device_facts.h"

namespace Platform {

std::string LocateSharedStorage(std::string_view phonePath) {
    constexpr std::string_view ROOT = "/mnt/sdcard/";
    if (!phonePath.starts_with(ROOT) || CurrentDeviceType() == DeviceType::Handheld) return std::string(phonePath);
    return std::filesystem::path(Application::Current().dataFolder) / phonePath.substr(ROOT.size());
}

}  // namespace Platform
