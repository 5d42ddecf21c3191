// Whatever can be read must be written so that it can be read again, and is then written the same.
#include <cstdint>
#include <cstdlib>

#include "platform/data/amf3.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = platform::readAmf3({reinterpret_cast<const char*>(data), size});
    if (!value) return 0;
    const std::string written = platform::writeAmf3(*value);
    const auto again = platform::readAmf3(written);
    if (!again || platform::writeAmf3(*again) != written) std::abort();
    return 0;
}
