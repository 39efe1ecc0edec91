#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// The project's own `content` folder.
std::string ShippedContent();
/// The built `gunship`.
std::string ProgramPath();

/// A new empty folder that goes when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string operator/(std::string_view file) const { return path + "/" + std::string(file); }
    const std::string& Path() const { return path; }

    /// Makes the folders on the way.
    void Write(std::string_view file, std::string_view bytes) const;

private:
    std::string path;
};

}  // namespace Testing
