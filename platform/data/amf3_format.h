// What the AMF3 reader and writer both know of the format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/value.h"

namespace platform::amf3 {

// The markers of plain values. Those of objects follow them, as Object::Kind.
enum class Marker : std::uint8_t { Undefined, Null, False, True, Integer, Double, String };

// Integers have 29 bits, and run from minus this to just below it.
inline constexpr std::int32_t integerLimit = 1 << 28;

// The low bits of the number that opens a string or an object. Where the first is clear the rest is a reference.
inline constexpr std::uint32_t inlineBit = 1;
inline constexpr std::uint32_t inlineTraitsBit = 2;
inline constexpr std::uint32_t externalizableBit = 4;
inline constexpr std::uint32_t dynamicBit = 8;
inline constexpr int sealedCountShift = 4;

// The class of a record.
struct Traits {
    std::string className;
    bool dynamic = false;
    std::vector<std::string> sealedKeys;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check trips over the code that the compiler writes here.
    auto operator<=>(const Traits&) const = default;
};

// The bytes per element of a vector of numbers.
constexpr std::size_t elementSize(Object::Kind kind) {
    return kind == Object::Kind::DoubleVector ? 8 : 4;
}

}  // namespace platform::amf3
