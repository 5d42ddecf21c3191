// The app's private folder, in which a file is always either the old one or the new one, whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class Storage {
public:
    enum class Status { Read, Missing, Unreadable };
    struct File {
        Status status = Status::Missing;
        std::string bytes;
    };

    explicit Storage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    File read(std::string_view name) const;
    // Writes a temporary file, syncs it and renames it over the old one. Returns what went wrong; empty on success.
    [[nodiscard]] std::string write(std::string_view name, std::string_view bytes);
    // Renames the file to a name in the same folder that nothing has yet. True once nothing is in the way: also when
    // there is no such file.
    [[nodiscard]] bool moveAside(std::string_view name);

private:
    std::filesystem::path folder_;
};

}  // namespace platform
