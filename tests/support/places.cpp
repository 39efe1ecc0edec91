/*
 * Tells tests where the project's files are and gives them temporary folders to write in.
 */
#include "tests/support/places.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;

std::string ShippedContent() { return SOURCE_FOLDER "/content"; }

std::string ProgramPath() { return PROGRAM_PATH; }

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "gunship-test-XXXXXX") {
    // `mkdtemp` replaces the X's inside `path` itself, which then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("No temporary folder can be made");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // With an error code given, a failed removal doesn't throw out of the destructor.
    fs::remove_all(path, error);
}

void TemporaryFolder::Write(std::string_view file, std::string_view bytes) const {
    fs::create_directories(fs::path(*this / file).parent_path());
    std::ofstream(*this / file, std::ios::binary) << bytes;
}

}  // namespace Testing
