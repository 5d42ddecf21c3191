// Builds the addresses of things on a server and in the app's folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// `server` is a setting, which may end with a slash; `path` starts with one.
std::string onServer(std::string_view server, std::string_view path);
// The "file:" address of a file, percent-encoded.
std::string fileUrl(const std::filesystem::path& file);
// False, too, when the folder cannot be read.
bool isFile(const std::filesystem::path& file);

}  // namespace host
