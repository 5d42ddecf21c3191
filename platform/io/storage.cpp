// Reading, replacing and setting aside the files of the private folder.
#include "platform/io/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/io/descriptor.h"

namespace platform {

namespace {

constexpr std::size_t maxFileBytes = std::size_t{64} << 20;

std::string lastError() {
    return std::generic_category().message(errno);
}

}  // namespace

Storage::File Storage::read(std::string_view name) const {
    const std::filesystem::path path = folder_ / name;
    const Descriptor file = Descriptor::forReading(path);
    if (!file) return {errno == ENOENT ? Status::Missing : Status::Unreadable, {}};
    std::optional<std::string> bytes = file.readAll(maxFileBytes);
    if (!bytes) return {Status::Unreadable, {}};
    return {Status::Read, std::move(*bytes)};
}

std::string Storage::write(std::string_view name, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return error.message();

    // The temporary name is unique, so two running copies of the app never write into one file.
    const std::filesystem::path target = folder_ / name;
    std::string temporary = target.string() + ".new-XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return lastError();
    if (!file.writeAll(bytes) || fsync(file.number()) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::string reason = lastError();
        unlink(temporary.c_str());
        return reason;
    }

    // The rename only outlasts a power cut once the folder is synced too. Not every file system can do that.
    fsync(Descriptor::forReading(folder_).number());
    return {};
}

bool Storage::moveAside(std::string_view name) {
    const std::string file = (folder_ / name).string();
    for (int number = 1;; ++number) {
        const std::string aside = file + ".damaged-" + std::to_string(number);
        // The rename itself refuses a name that is taken, so not even another copy of the app can slip one in.
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno == EEXIST) continue;
        // A file system that cannot refuse in the rename refuses in a second link.
        if (errno == EINVAL) {
            if (link(file.c_str(), aside.c_str()) == 0) return unlink(file.c_str()) == 0;
            if (errno == EEXIST) continue;
        }
        return errno == ENOENT;
    }
}

}  // namespace platform
