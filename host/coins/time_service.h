// Tells the gift box the time: the time server's, or the device's in a build that has none.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace host {

class TimeService {
public:
    // Seconds since 1970; nothing when the request failed or its answer is no such time.
    using Answered = std::function<void(std::optional<std::int32_t>)>;

    TimeService(const platform::Platform& platform, std::string server);

    // `answered` runs as an event of its own, or never if the server stays silent.
    void gettime(const Answered& answered);

private:
    platform::Platform platform_;
    std::string server_;
};

}  // namespace host
