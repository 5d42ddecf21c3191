// Joins and encodes addresses.
#include "host/addresses.h"

namespace host {

std::string onServer(std::string_view server, std::string_view path) {
    // Drops one trailing slash and adds none, so the path must bring its own: "host/" and "/a"
    // give "host/a".
    if (server.ends_with('/')) server.remove_suffix(1);
    return std::string(server).append(path);
}

std::string fileUrl(const std::filesystem::path& file) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string url = "file://";
    // Unsigned, so that bytes above 127 still index hexDigits within 0 to 15; a space, 32, becomes
    // "%20".
    for (const unsigned char byte : std::filesystem::absolute(file).string()) {
        if (plain.find(static_cast<char>(byte)) != std::string_view::npos) {
            url += static_cast<char>(byte);
        } else {
            url += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
    return url;
}

bool isFile(const std::filesystem::path& file) {
    // With an error code passed, a failed lookup gives false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

}  // namespace host
