// Whole-file reads and writes that outlast short counts and signals.
#include "platform/io/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// Repeats `transfer`, which is told how many bytes are done, until all are.
template <typename Transfer>
bool transferAll(std::size_t size, Transfer transfer) {
    for (std::size_t done = 0; done < size;) {
        // An interrupted call is repeated. A short count just moves on: 4 of 10 bytes done leaves
        // 6 for the next round.
        const ssize_t count = TEMP_FAILURE_RETRY(transfer(done));
        // Zero counts as failure too, since a file that has shrunk would otherwise keep the loop
        // going forever.
        if (count <= 0) return false;
        done += count;
    }
    return true;
}

}  // namespace

Descriptor::~Descriptor() {
    if (*this) close(number_);
}

Descriptor Descriptor::forReading(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang; readAll then turns
    // away all but regular files.
    return Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
}

std::optional<std::string> Descriptor::readAll(std::size_t maxBytes) const {
    struct stat status {};
    // A file of exactly maxBytes is still read. cmp_greater compares the signed size with the
    // unsigned limit by value.
    if (fstat(number_, &status) != 0 || !S_ISREG(status.st_mode) || std::cmp_greater(status.st_size, maxBytes)) {
        return std::nullopt;
    }
    std::string bytes(status.st_size, '\0');
    const auto readOn = [&](std::size_t done) { return read(number_, &bytes[done], bytes.size() - done); };
    if (!transferAll(bytes.size(), readOn)) return std::nullopt;
    return bytes;
}

bool Descriptor::writeAll(std::string_view bytes) const {
    return transferAll(bytes.size(),
                       [&](std::size_t done) { return write(number_, &bytes[done], bytes.size() - done); });
}

}  // namespace platform
