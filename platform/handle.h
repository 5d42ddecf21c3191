// Ownership of a handle from a C library: a unique_ptr that releases it with the library's own function.
#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace platform
