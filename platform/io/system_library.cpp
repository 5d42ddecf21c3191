// Finds a library where the system keeps them.
#include "platform/io/system_library.h"

#include <dlfcn.h>

namespace platform {

SystemLibrary::SystemLibrary(const char* file) : handle_(dlopen(file, RTLD_LAZY | RTLD_LOCAL)) {}

void* SystemLibrary::symbol(const char* name) {
    void* address = handle_ ? dlsym(handle_, name) : nullptr;
    if (!address) complete_ = false;
    return address;
}

}  // namespace platform
