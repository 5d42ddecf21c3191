// Ownership of a handle from SDL.
#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    template <typename Handle>
    void operator()(Handle* handle) const {
        release(handle);
    }
};

template <typename Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<release>>;

}  // namespace platform
