// AMF3 against bytes that are worked out by hand from the published format.
#include "platform/data/amf3.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <limits>
#include <sstream>

namespace platform {
namespace {

using Limits = std::numeric_limits<std::int32_t>;

// Bytes in hexadecimal; a word that starts with ' stands for its own letters.
std::string bytes(const std::string& words) {
    // Words are split at white space, so the wider gaps in the tests merely group the bytes. A
    // quoted word can hold no space itself.
    std::istringstream stream(words);
    std::string result;
    for (std::string word; stream >> word;) {
        result += word[0] == '\'' ? word.substr(1) : std::string(1, static_cast<char>(std::stoi(word, nullptr, 16)));
    }
    return result;
}

std::string repeated(const std::string& piece, int count) {
    std::string result;
    while (count-- > 0) result += piece;
    return result;
}

// Meant for input that can be read: `value()` throws if the bytes are damaged, while a readable
// value that is not a record gives a null pointer.
ObjectPtr readRecord(const std::string& words) {
    return readAmf3(bytes(words)).value().record();
}

TEST(Amf3, IntegersTakeTheirShortestFormAndBecomeDoublesBeyond29Bits) {
    // An integer takes up to four bytes, the first three with seven bits each and a top bit that
    // announces another byte, the fourth with eight: 29 bits in all. 128 is 1 * 128 + 0, hence 81
    // 00. The range runs from -268435456 to 268435455, and one step beyond it the marker changes
    // from 04 to 05 and a double follows.
    const auto cases = std::to_array<std::pair<std::int32_t, const char*>>({
        {0, "04 00"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {16383, "04 ff 7f"},
        {16384, "04 81 80 00"},
        {2097151, "04 ff ff 7f"},
        {2097152, "04 80 c0 80 00"},
        {268435455, "04 bf ff ff ff"},
        {-1, "04 ff ff ff ff"},
        {-268435456, "04 c0 80 80 00"},
        {268435456, "05 41 b0 00 00 00 00 00 00"},
        {Limits::min(), "05 c1 e0 00 00 00 00 00 00"},
    });
    for (const auto& [number, words] : cases) {
        EXPECT_EQ(writeAmf3(number), bytes(words)) << number;
        EXPECT_EQ(readAmf3(bytes(words)).value().integer(), number);
    }
}

TEST(Amf3, WritesARecordAsAnAnonymousDynamicObject) {
    const ObjectPtr record = makeRecord();
    record->set("tcoin", 1);
    record->set("data", makeRecord());
    record->set("inven1", makeList({true, false, "tcoin"}));
    // Setting an existing key changes the value but not the place, so `tcoin` is still written
    // first.
    record->set("tcoin", 50);
    // A text's length is doubled and a 1 added to show that the letters follow: 5 letters give 0b.
    // The text in the list is the reference 06 00 to the key `tcoin`, and the inner record reuses
    // the traits of the outer one through 01.
    EXPECT_EQ(writeAmf3(record),
              bytes("0a 0b 01  0b 'tcoin 04 32  09 'data 0a 01 01  0d 'inven1 09 07 01 03 02 06 00  01"));
}

TEST(Amf3, EveryKindOfValueIsWrittenBackUnchanged) {
    // The comparison is byte by byte, so details that no accessor shows must survive as well, such
    // as the low bits of a NaN, the class names and whether a second use was written as a
    // reference.
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"plain values", "09 0d 01  00 01 02 03  05 7f f8 00 00 00 00 12 34  06 01"},
        {"string references, which skip the empty text", "09 09 01  06 01  06 03 'a  06 03 'b  06 02"},
        {"an array with an associative part", "09 03  03 'k 04 01 01  04 02"},
        {"a sealed class, used twice", "09 05 01  0a 23 03 'P 03 'x 03 'y 04 01 04 02  0a 01 04 03 04 04"},
        {"sealed and dynamic members", "0a 1b 03 'P 03 'x 04 01  03 'y 04 02 01"},
        {"a date, used twice", "09 05 01  08 01 42 78 bc fe 56 80 00 00  08 02"},
        {"XML of both kinds", "09 05 01  07 09 '<a/>  0b 09 '<b/>"},
        {"a byte array", "0c 07 00 ff 80"},
        {"number vectors", "09 07 01  0d 03 01 ff ff ff fe  0e 03 00 80 00 00 00  0f 03 00 3f f0 00 00 00 00 00 00"},
        {"an object vector", "10 05 01 03 '* 06 00 01"},
        {"a dictionary that is its own key", "11 05 01  11 00 03  04 07 06 03 'v"},
        {"a key that stands twice", "0a 0b 01  03 'k 02  00 03  01"},
    });
    for (const auto& [name, words] : cases) {
        const std::string file = bytes(words);
        const std::optional<Value> value = readAmf3(file);
        ASSERT_TRUE(value) << name;
        EXPECT_EQ(writeAmf3(*value), file) << name;
        // Each shorter beginning of the file must be refused, from no bytes at all up to one byte
        // short, so truncation at any point is noticed.
        for (std::size_t size = 0; size < file.size(); ++size) {
            EXPECT_FALSE(readAmf3(file.substr(0, size))) << name << ", cut to " << size;
        }
    }
}

TEST(Amf3, ARecordOfASealedClassTakesNewKeys) {
    // 13 announces a class with one fixed member and no room for others. Adding `y` makes it
    // dynamic, 1b, while `x` remains a fixed member and `y` follows as a named one, closed by 01.
    const ObjectPtr record = readRecord("0a 13 03 'P 03 'x 04 01");
    record->set("x", 2);
    record->set("y", 3);
    EXPECT_THAT(record->keys(), testing::ElementsAre("x", "y"));
    EXPECT_EQ(writeAmf3(record), bytes("0a 1b 03 'P 03 'x 04 02  03 'y 04 03 01"));
}

TEST(Amf3, CyclesSurviveAsLongAsTheRecordAndAreThenFreed) {
    // {a: A{b: B{back: A, top: the record}}, other: B}
    const std::string file =
        "0a 0b 01  03 'a 0a 01  03 'b 0a 01  09 'back 0a 02 07 'top 0a 00 01  01  0b 'other 0a 04 01";
    ObjectPtr record = readRecord(file);
    EXPECT_EQ(writeAmf3(record), bytes(file));
    // Weak pointers watch the two inner objects without keeping them alive, so they can tell at
    // the end whether the objects were freed.
    const std::weak_ptr<Object> a = record->get("a").record();
    const std::weak_ptr<Object> b = record->get("other").record();
    EXPECT_EQ(a.lock()->get("b").record(), b.lock());
    EXPECT_EQ(b.lock()->get("top").record(), record);

    // This takes away the direct way to A. It is still reached through `other`, whose `back` leads
    // to it, and the cycle between the two must come through another write and read.
    record->set("a", false);
    const ObjectPtr reread = readAmf3(writeAmf3(record)).value().record();
    EXPECT_EQ(reread->get("other").record()->get("back").record()->get("b").record(), reread->get("other").record());

    // A and B refer to each other, so counting references alone would never release them. They
    // must go together with the record.
    record.reset();
    EXPECT_TRUE(a.expired());
    EXPECT_TRUE(b.expired());
}

TEST(Amf3, HostileBytesCountAsDamaged) {
    // 65536 * 2 + 1 is 131073, written as 88 80 01. The same header gives the text its length and
    // the list its count.
    const std::string longText = bytes("88 80 01") + std::string(65536, 'x');
    const std::string longList = bytes("09 88 80 01 01");
    // The huge counts promise far more than the bytes that follow, so they must be refused without
    // first reserving room for them. The last two files are small, but each repeats 65536 letters
    // by reference 65536 times, which would unfold to 4 GB.
    const auto cases = std::to_array<std::pair<const char*, std::string>>({
        {"an unknown marker", bytes("12 01")},
        {"a dangling string", bytes("06 00")},
        {"a dangling object", bytes("09 03 01 0a 02")},
        {"dangling traits", bytes("0a 01 01")},
        {"an externalizable object", bytes("0a 07 03 'E 01")},
        {"a huge string", bytes("06 ff ff ff ff 'a")},
        {"a huge array", bytes("09 ff ff ff ff 01 01")},
        {"a huge vector", bytes("0f ff ff ff ff 00")},
        {"a huge dictionary", bytes("11 ff ff ff ff 00")},
        {"a huge class", bytes("0a ff ff ff f3 01")},
        {"deep nesting", repeated(bytes("09 03 01"), 100'000) + bytes("01")},
        {"4 GB of one string", longList + bytes("06") + longText + repeated(bytes("06 00"), 65535)},
        {"4 GB of one class",
         longList + bytes("0a 13 01") + longText + repeated(bytes("01 0a 01"), 65535) + bytes("01")},
    });
    for (const auto& [name, file] : cases) EXPECT_FALSE(readAmf3(file)) << name;
}

TEST(Amf3, AChainFarDeeperThanTheStackIsWrittenAndFreed) {
    constexpr int depth = 300'000;
    Value chain;
    // Each turn wraps the chain so far in a new list, so the innermost value is the undefined one,
    // written as 00. Recursion per link, in the writer or in the destructor at the end of the
    // test, would exhaust the stack.
    for (int link = 0; link < depth; ++link) chain = makeList({chain});
    // Comparing inside `EXPECT_TRUE` keeps a failure from printing two texts of 900,001 bytes.
    EXPECT_TRUE(writeAmf3(chain) == repeated(bytes("09 03 01"), depth) + bytes("00"));
}

TEST(Value, NumbersConvertAndAddWithoutOverflow) {
    // Fractions are cut towards zero and numbers out of range stop at the nearest limit. NaN has
    // no nearest integer and gives no value.
    EXPECT_EQ(Value(-2.9).integer(), -2);
    EXPECT_EQ(Value(1e300).integer(), Limits::max());
    EXPECT_EQ(Value(-HUGE_VAL).integer(), Limits::min());
    EXPECT_EQ(Value(std::nan("")).integer(), std::nullopt);
    EXPECT_EQ(saturatingAdd(Limits::max() - 10, 50), Limits::max());
    EXPECT_EQ(saturatingAdd(Limits::min(), -25), Limits::min());
    EXPECT_EQ(saturatingAdd(120, -25), 95);
}

TEST(Value, AnotherTypeCountsAsAbsent) {
    EXPECT_FALSE(Value("1").integer());
    EXPECT_FALSE(Value(1).boolean());
    EXPECT_FALSE(Value(true).text());
    EXPECT_FALSE(Value(makeList()).record());
    EXPECT_FALSE(Value(makeRecord()).list());
    EXPECT_FALSE(Value(ObjectPtr()).record());
    // An empty dictionary is readable, or `readRecord` would throw, but it does not count as a
    // record.
    EXPECT_FALSE(readRecord("11 01 00"));
}

}  // namespace
}  // namespace platform
