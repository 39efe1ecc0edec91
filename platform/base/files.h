#pragma once

#include <optional>
#include <string>

namespace Platform {

/// Every byte of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace Platform
