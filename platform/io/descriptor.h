// An open file of the operating system, closed when this object dies.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Descriptor {
public:
    // A negative number, as a failed `open` gives, is no file.
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(other.release()) {}
    ~Descriptor();

    // Never waits, not even when the path names a pipe.
    static Descriptor forReading(const std::filesystem::path& path);

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }
    // Leaves the file open for good.
    int release() { return std::exchange(number_, -1); }

    // Nothing unless this is an ordinary file of at most `maxBytes` that can be read to its end.
    std::optional<std::string> readAll(std::size_t maxBytes) const;
    // On failure `errno` says why.
    bool writeAll(std::string_view bytes) const;

private:
    int number_;
};

}  // namespace platform
