// SHA-256, by OpenSSL.
#include "platform/data/digest.h"

#include <openssl/sha.h>

#include <array>

namespace platform {

// Hashes all the bytes in one call and spells each digest byte as two digits, high half first:
// 0x4F becomes "4f", and 32 bytes give 64 characters.
std::string sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());

    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

}  // namespace platform
