#pragma once

#include <cstddef>
#include <string_view>

namespace Platform {

inline constexpr std::size_t LARGEST_EVENT_FILE = 256 * 1024;

/// Appends `{"time": now, members}` as a line to a file in the data folder. A file that would grow too large replaces
/// the one of its name with ".old" added, and a new one is begun. A failure is a warning: no game should stop for this.
void AppendEvent(std::string_view file, std::string_view members);

}  // namespace Platform
