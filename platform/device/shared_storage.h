#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Where a path under a phone's shared storage, "/mnt/sdcard/", is on this machine: on a desktop, under the data
/// folder.
std::string LocateSharedStorage(std::string_view phonePath);

}  // namespace Platform
