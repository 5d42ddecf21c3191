// Reads and writes one value in Action Message Format, version 3.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/value.h"

namespace platform {

// Nothing when the bytes are damaged or hostile.
std::optional<Value> readAmf3(std::string_view bytes);
std::string writeAmf3(const Value& value);

}  // namespace platform
