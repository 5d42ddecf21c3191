// Reads AMF3 from bytes that nobody vouches for, in bounded time, memory and stack.
#include <bit>

#include "platform/data/amf3.h"
#include "platform/data/amf3_format.h"

namespace platform {

using amf3::Marker;
using Kind = Object::Kind;

namespace {

// Turns bytes into a tree of values by recursive descent: readValue chooses by marker, and
// readObject registers an object and fills it, which leads back to readValue. Strings, objects and
// classes go into three tables in the order they are met, and references are indexes into these. A
// failed check throws Damaged, which readAmf3 turns into an empty result. The budget, the depth
// and the tables belong to one document, so each read needs a fresh reader. This constant bounds
// how deeply objects nest, and so the recursion.
constexpr int maxDepth = 256;

// Two bytes of reference can stand for a long string or a class of many members, so the limit is on what the bytes
// unfold to. The progress of twenty-five games takes less than a tenth of it.
constexpr std::size_t maxUnfoldedBytes = std::size_t{32} << 20;
// Charged for each value or key on top of its text, so that one-byte values reach the limit too:
// 32 MiB at 64 bytes each allows 524,288 values.
constexpr std::size_t bytesPerValue = 64;
// Comes on top of the value's own charge, so an object costs at least 320 bytes.
constexpr std::size_t bytesPerObject = 256;

struct Damaged {};

void require(bool sound) {
    if (!sound) throw Damaged();
}

template <typename Entry>
Entry& lookUp(std::vector<Entry>& table, std::uint32_t index) {
    // The index comes from the input. It is unsigned, so one comparison suffices, and it also
    // rejects a reference to an entry that has not been read yet.
    require(index < table.size());
    return table[index];
}

}  // namespace

class Amf3Reader {
public:
    explicit Amf3Reader(std::string_view bytes) : rest_(bytes) {}

    Value readDocument() {
        Value document = readValue();
        for (const Known& known : objects_) {
            // Back references are weak, so the outermost object keeps their targets alive. It must
            // not list itself: owning itself, it would never be freed.
            if (known.headsCycle && &known != &objects_.front()) document.object()->cycleHeads_.push_back(known.object);
        }
        return document;
    }

private:
    struct Known {
        ObjectPtr object;
        bool open = true;
        bool headsCycle = false;
    };

    void spend(std::size_t bytes) {
        // Compared before subtracting, because the unsigned budget would otherwise wrap round to a
        // huge number.
        require(bytes <= budget_);
        budget_ -= bytes;
    }

    std::string copyOf(std::string_view text) {
        spend(text.size());
        return std::string(text);
    }

    std::string_view take(std::size_t count) {
        // Without this check substr would quietly return fewer bytes than were asked for.
        require(count <= rest_.size());
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1).front()); }

    // Up to three bytes of seven bits each, then one of eight.
    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = readByte();
            number = number << 7 | (byte & 0x7FU);
            // A clear top bit ends the number: 0x81 0x00 gives 1, then 1 << 7 | 0 = 128.
            if (byte < 0x80) return number;
        }
        // The fourth byte has no continuation bit and gives all eight bits, which makes 21 + 8 =
        // 29.
        return number << 8 | readByte();
    }

    std::int32_t readInteger() {
        const auto number = static_cast<std::int32_t>(readU29());
        // The upper half of the range stands for negative numbers: 536870911 - 536870912 = -1.
        return number < amf3::integerLimit ? number : number - 2 * amf3::integerLimit;
    }

    double readDouble() {
        std::uint64_t bits = 0;
        // The most significant byte comes first. The cast keeps a negative char from setting the
        // higher bits.
        for (const char byte : take(sizeof bits)) bits = bits << 8 | static_cast<std::uint8_t>(byte);
        return std::bit_cast<double>(bits);
    }

    // Returns a view into the input and charges nothing; callers that keep the text go through
    // copyOf. A header of 7 means three bytes follow.
    std::string_view readString() {
        const std::uint32_t header = readU29();
        if (!(header & amf3::inlineBit)) return lookUp(strings_, header >> 1);
        const std::string_view text = take(header >> 1);
        // The empty string takes no place in the table; giving it one would shift the index of
        // every later string.
        if (!text.empty()) strings_.push_back(text);
        return text;
    }

    Value readValue() {
        spend(bytesPerValue);
        const std::uint8_t marker = readByte();
        switch (static_cast<Marker>(marker)) {
            case Marker::Undefined:
                return {};
            case Marker::Null:
                return Value::Null();
            case Marker::False:
                return false;
            case Marker::True:
                return true;
            case Marker::Integer:
                return readInteger();
            case Marker::Double:
                return readDouble();
            case Marker::String:
                return copyOf(readString());
        }
        // Markers 0 to 6 have returned above, so what passes is 7 to 17, and each of these is a
        // Kind.
        require(marker <= static_cast<std::uint8_t>(Kind::Dictionary));
        const std::uint32_t header = readU29();
        return header & amf3::inlineBit ? readObject(static_cast<Kind>(marker), header) : referTo(header >> 1);
    }

    // A reference to an object that is still being read is the one that closes a cycle.
    Value referTo(std::uint32_t index) {
        Known& known = lookUp(objects_, index);
        // A finished object is shared through an owning pointer, so both places hold the same
        // object.
        if (!known.open) return known.object;
        known.headsCycle = true;
        Value back;
        back.value_ = Value::BackReference(known.object);
        return back;
    }

    Value readObject(Kind kind, std::uint32_t header) {
        spend(bytesPerObject);
        // A throw leaves the depth raised, which does no harm because the whole read is given up.
        require(++depth_ <= maxDepth);
        ObjectPtr object = Object::make(kind);
        const std::size_t index = objects_.size();
        // Registered before its contents are read, so that references from inside find it and
        // indexes follow the order in which objects open.
        objects_.push_back({object});
        readContents(*object, header);
        // Reached by index, since nested objects may have made the vector move its entries.
        objects_[index].open = false;
        --depth_;
        return object;
    }

    void readContents(Object& object, std::uint32_t header) {
        const std::size_t count = header >> 1;
        switch (object.kind_) {
            case Kind::Record:
                readRecord(object, header);
                break;
            case Kind::Array:
                readNamedMembers(object);
                readElements(object, count);
                break;
            case Kind::Date:
                object.bytes_ = take(sizeof(double));
                break;
            case Kind::XmlDocument:
            case Kind::Xml:
            case Kind::ByteArray:
                object.bytes_ = copyOf(take(count));
                break;
            case Kind::IntVector:
            case Kind::UintVector:
            case Kind::DoubleVector:
                object.option_ = readByte() != 0;
                // The count is in elements, not bytes: three doubles take 24. The length is
                // checked against the input before anything is copied.
                object.bytes_ = copyOf(take(count * amf3::elementSize(object.kind_)));
                break;
            case Kind::ObjectVector:
                object.option_ = readByte() != 0;
                object.className_ = copyOf(readString());
                readElements(object, count);
                break;
            case Kind::Dictionary:
                object.option_ = readByte() != 0;
                // Keys and values alternate, so there are two elements for each entry.
                readElements(object, 2 * count);
                break;
        }
    }

    void readRecord(Object& record, std::uint32_t header) {
        // Held by value: a nested record can add to traits_ and so move the entries that a
        // reference would point to.
        const amf3::Traits traits = readTraits(header);
        record.className_ = traits.className;
        record.dynamic_ = traits.dynamic;
        record.sealedCount_ = traits.sealedKeys.size();
        for (const std::string& key : traits.sealedKeys) record.members_.push_back({key, readValue()});
        if (traits.dynamic) readNamedMembers(record);
    }

    amf3::Traits readTraits(std::uint32_t header) {
        // With the traits bit clear, the index starts at the third bit: a header of 5 refers to
        // class 1. The copy is charged in full each time.
        if (!(header & amf3::inlineTraitsBit)) return copyOf(lookUp(traits_, header >> 2));
        // Only the class that wrote an externalizable object can tell where its bytes end.
        require(!(header & amf3::externalizableBit));
        amf3::Traits traits{copyOf(readString()), (header & amf3::dynamicBit) != 0, {}};
        // Nothing is reserved from the count, which the input may overstate; the budget or the end
        // of the bytes stops the loop.
        for (std::uint32_t left = header >> amf3::sealedCountShift; left > 0; --left) {
            spend(bytesPerValue);
            traits.sealedKeys.push_back(copyOf(readString()));
        }
        traits_.push_back(traits);
        return traits;
    }

    amf3::Traits copyOf(const amf3::Traits& traits) {
        spend(traits.className.size());
        for (const std::string& key : traits.sealedKeys) spend(bytesPerValue + key.size());
        return traits;
    }

    void readNamedMembers(Object& object) {
        for (std::string_view key = readString(); !key.empty(); key = readString()) {
            spend(bytesPerValue);
            object.members_.push_back({copyOf(key), readValue()});
        }
    }

    void readElements(Object& object, std::size_t count) {
        // Grows element by element for the same reason: a false count fails at the first missing
        // byte instead of allocating.
        for (; count > 0; --count) object.elements_.push_back(readValue());
    }

    std::string_view rest_;
    std::size_t budget_ = maxUnfoldedBytes;
    int depth_ = 0;
    // Views into the input, which therefore has to outlive the reader.
    std::vector<std::string_view> strings_;
    std::vector<Known> objects_;
    std::vector<amf3::Traits> traits_;
};

// Only Damaged becomes an empty result; other exceptions, such as a failed allocation, pass
// through. Bytes after the first value are not looked at.
std::optional<Value> readAmf3(std::string_view bytes) {
    try {
        return Amf3Reader(bytes).readDocument();
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

}  // namespace platform
