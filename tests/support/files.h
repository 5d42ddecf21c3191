// Files and folders for tests.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// A new, empty folder, which is deleted with all in it when this object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The folder of the running program, where the app and the game modules are too.
std::filesystem::path buildFolder();

// Both throw when they fail.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace support
