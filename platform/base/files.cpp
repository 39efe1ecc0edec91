#include "platform/base/files.h"

#include <filesystem>
#include <fstream>

namespace Platform {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return {};
    return bytes;
}

}  // namespace Platform
