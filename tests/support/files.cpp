// Files and folders for tests.
#include "tests/support/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

// A temporary folder lives as long as its object, and the functions below read and write whole
// files as bytes, throwing when that fails.
TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "mistrelwood-XXXXXX";
    // mkdtemp writes the unique name over the X's, so it needs a buffer that it may change.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, a full disk might show only when the stream closes, after this check.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace support
