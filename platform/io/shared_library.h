// A shared library that is loaded for as long as this object lives.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/io/descriptor.h"

namespace platform {

class SharedLibrary {
public:
    // Null when the library is missing or damaged.
    static std::unique_ptr<SharedLibrary> fromFile(const std::filesystem::path& file);
    // Loads these very bytes: no file that someone else could change stands in between.
    static std::unique_ptr<SharedLibrary> fromBytes(std::string_view bytes);

    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    // Null when the library has no such symbol.
    const void* symbol(const char* name) const;

private:
    SharedLibrary(void* handle, Descriptor memoryFile) : handle_(handle), memoryFile_(std::move(memoryFile)) {}

    void* handle_;
    Descriptor memoryFile_;
};

}  // namespace platform
