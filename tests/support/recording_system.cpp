// The machine's services, as tests see them.
#include "tests/support/recording_system.h"

#include "tests/support/files.h"

namespace support {

RecordingSystem::RecordingSystem(std::function<std::chrono::milliseconds()> now)
    : now_(std::move(now)), appFolder_(buildFolder()) {}

double RecordingSystem::random() {
    return fixedRandom_ ? *fixedRandom_ : std::uniform_real_distribution<>()(generator_);
}

void RecordingSystem::sendToBackground() const {
    // A copy, because the handler may replace itself.
    if (const auto handler = background_) handler();
}

}  // namespace support
