// The digest that downloaded modules are checked against.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// 64 lower-case hexadecimal digits.
std::string sha256(std::string_view bytes);

}  // namespace platform
