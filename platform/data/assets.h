// The files that are compiled into the app or a module (see cmake/Assets.cmake), by name: "art/yard.svg".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

using Assets = std::map<std::string, std::string_view, std::less<>>;

}  // namespace platform
