// Loading a shared library from a file or from memory, after a check that it is all there.
#include "platform/io/shared_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>

#include <cstring>

namespace platform {

namespace {

constexpr std::size_t maxLibraryBytes = std::size_t{256} << 20;
constexpr int loadFlags = RTLD_NOW | RTLD_LOCAL;

bool holds(std::string_view bytes, std::size_t offset, std::size_t size) {
    return offset <= bytes.size() && size <= bytes.size() - offset;
}

// Entry `index` of a table that is known to lie within the bytes.
template <typename Entry>
Entry entryOf(std::string_view bytes, std::size_t table, std::size_t index) {
    Entry entry{};
    std::memcpy(&entry, bytes.data() + table + index * sizeof entry, sizeof entry);
    return entry;
}

bool holdsSegments(std::string_view bytes, const ElfW(Ehdr) & header) {
    if (!holds(bytes, header.e_phoff, header.e_phnum * sizeof(ElfW(Phdr)))) return false;
    for (std::size_t index = 0; index < header.e_phnum; ++index) {
        const auto segment = entryOf<ElfW(Phdr)>(bytes, header.e_phoff, index);
        if (!holds(bytes, segment.p_offset, segment.p_filesz)) return false;
    }
    return true;
}

// The section table ends the file, so it is the first thing that an interrupted copy loses or leaves as zeros.
bool holdsSectionTable(std::string_view bytes, const ElfW(Ehdr) & header) {
    if (header.e_shnum == 0) return true;
    return holds(bytes, header.e_shoff, header.e_shnum * sizeof(ElfW(Shdr))) && header.e_shstrndx < header.e_shnum &&
           entryOf<ElfW(Shdr)>(bytes, header.e_shoff, header.e_shstrndx).sh_type == SHT_STRTAB;
}

// The system's loader checks the header, but maps the rest unseen and dies of SIGBUS on a piece that is missing.
bool isWhole(std::string_view bytes) {
    if (!holds(bytes, 0, sizeof(ElfW(Ehdr))) || !bytes.starts_with(ELFMAG)) return false;
    const auto header = entryOf<ElfW(Ehdr)>(bytes, 0, 0);
    return holdsSegments(bytes, header) && holdsSectionTable(bytes, header);
}

std::string pathOf(const Descriptor& file) {
    return "/proc/self/fd/" + std::to_string(file.number());
}

}  // namespace

std::unique_ptr<SharedLibrary> SharedLibrary::fromFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Descriptor::forReading(file).readAll(maxLibraryBytes);
    if (!bytes || !isWhole(*bytes)) return nullptr;
    // A name without a folder would be searched for among the system's libraries.
    void* handle = dlopen(std::filesystem::absolute(file).c_str(), loadFlags);
    return std::unique_ptr<SharedLibrary>(handle ? new SharedLibrary(handle, Descriptor()) : nullptr);
}

std::unique_ptr<SharedLibrary> SharedLibrary::fromBytes(std::string_view bytes) {
    if (!isWhole(bytes)) return nullptr;
    Descriptor file(memfd_create("module", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    constexpr int seals = F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;
    if (!file || !file.writeAll(bytes) || fcntl(file.number(), F_ADD_SEALS, seals) != 0) return nullptr;
    void* handle = dlopen(pathOf(file).c_str(), loadFlags);
    return std::unique_ptr<SharedLibrary>(handle ? new SharedLibrary(handle, std::move(file)) : nullptr);
}

SharedLibrary::~SharedLibrary() {
    dlclose(handle_);
    if (!memoryFile_) return;
    // The loader knows a library by its path. One that refuses to unload keeps its file number, or the next library to
    // get that number would be mistaken for it.
    if (void* stuck = dlopen(pathOf(memoryFile_).c_str(), loadFlags | RTLD_NOLOAD)) {
        dlclose(stuck);
        memoryFile_.release();
    }
}

const void* SharedLibrary::symbol(const char* name) const {
    return dlsym(handle_, name);
}

}  // namespace platform
