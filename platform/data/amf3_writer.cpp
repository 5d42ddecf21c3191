// Writes AMF3, with a reference for every string, class and object that has been written before.
#include <bit>
#include <map>
#include <span>

#include "platform/data/amf3.h"
#include "platform/data/amf3_format.h"

namespace platform {

using amf3::Marker;
using Kind = Object::Kind;

namespace {

// The key's place in a reference table; a key that has none gets the next one, and nothing is returned.
template <typename Key>
std::optional<std::size_t> earlierPlace(std::map<Key, std::size_t>& table, const Key& key) {
    // The size is taken before the insertion, so the first key gets place 0 and places match the
    // order of first writing.
    const auto [entry, isNew] = table.try_emplace(key, table.size());
    return isNew ? std::nullopt : std::optional(entry->second);
}

}  // namespace

// Objects can be chained deeper than the call stack reaches, so what remains to be written waits on a stack of its own.
class Amf3Writer {
public:
    // Takes the top piece and writes it, which may push the pieces of an object, until nothing
    // waits. The pieces and tables point into the document, so it must not change meanwhile. The
    // bytes are moved out at the end, so a writer serves for one document.
    std::string writeDocument(const Value& document) {
        waiting_.emplace_back(&document);
        while (!waiting_.empty()) {
            // Copied before the pop, because writing can push onto the same vector.
            const Piece piece = waiting_.back();
            waiting_.pop_back();
            std::visit([this](const auto& what) { write(what); }, piece);
        }
        return std::move(bytes_);
    }

private:
    // A value, or the key of one; the empty key ends a run of named members.
    using Piece = std::variant<const Value*, std::string_view>;

    template <typename Byte>
    void writeByte(Byte byte) {
        bytes_.push_back(static_cast<char>(byte));
    }

    void writeU29(std::size_t number) {
        // From 2097152 on, a number no longer fits three groups of seven bits and takes the form
        // whose last byte holds eight.
        const bool fourBytes = number >= 1U << 21;
        const int lastBits = fourBytes ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            // Short numbers skip leading zero groups: 128 becomes 0x81 0x00. The long form must
            // keep them, since the reader knows the eight-bit byte only by its being the fourth:
            // 2097152 becomes 0x80 0xC0 0x80 0x00.
            if (fourBytes || number >> shift != 0) writeByte(number >> shift | 0x80);
        }
        writeByte(number & ((1U << lastBits) - 1));
    }

    void writeCount(std::size_t count) { writeU29(count << 1 | amf3::inlineBit); }

    void write(std::string_view text) {
        // The empty string is written in full each time, since the reader gives it no place. A
        // reference has its low bit clear: place 2 is written as 4.
        if (const auto place = text.empty() ? std::nullopt : earlierPlace(strings_, text)) return writeU29(*place << 1);
        writeCount(text.size());
        bytes_ += text;
    }

    void write(const Value* value) {
        std::visit([this](const auto& held) { writeMarked(held); }, value->value_);
    }

    void writeMarked(Value::Undefined) { writeByte(Marker::Undefined); }
    void writeMarked(Value::Null) { writeByte(Marker::Null); }
    void writeMarked(bool truth) { writeByte(truth ? Marker::True : Marker::False); }
    // A target that no longer exists gives a null pointer and is written as Null.
    void writeMarked(const Value::BackReference& back) { writeMarked(back.lock()); }

    void writeMarked(std::int32_t number) {
        // A number beyond 29 bits goes out as a double, so 268435456 comes back as one;
        // Value::integer still gives the same number.
        if (number < -amf3::integerLimit || number >= amf3::integerLimit)
            return writeMarked(static_cast<double>(number));
        writeByte(Marker::Integer);
        // Negative numbers move to the upper half of the 29-bit range, -1 to 536870911, and
        // readInteger moves them back.
        writeU29(number < 0 ? number + 2 * amf3::integerLimit : number);
    }

    void writeMarked(double number) {
        writeByte(Marker::Double);
        for (int shift = 56; shift >= 0; shift -= 8) writeByte(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    void writeMarked(const std::string& text) {
        writeByte(Marker::String);
        write(text);
    }

    void writeMarked(const ObjectPtr& object) {
        if (!object) return writeByte(Marker::Null);
        writeByte(object->kind_);
        // The object gets its place before its contents are written, so a reference from inside it
        // finds it and a cycle ends here.
        if (const auto place = earlierPlace<const Object*>(objects_, object.get())) return writeU29(*place << 1);
        writeHeader(*object);
        bytes_ += object->bytes_;
        const std::vector<Piece> pieces = piecesOf(*object);
        // Pushed in reverse, so that the first piece is on top. A child's own pieces then land
        // above its siblings, which gives the depth-first order in which the reader numbers
        // strings, objects and classes.
        waiting_.insert(waiting_.end(), pieces.rbegin(), pieces.rend());
    }

    void writeHeader(const Object& object) {
        switch (object.kind_) {
            case Kind::Record:
                return writeTraits(object);
            case Kind::Array:
                return writeCount(object.elements_.size());
            case Kind::Date:
                return writeCount(0);
            case Kind::XmlDocument:
            case Kind::Xml:
            case Kind::ByteArray:
                return writeCount(object.bytes_.size());
            case Kind::IntVector:
            case Kind::UintVector:
            case Kind::DoubleVector:
                // The header counts elements while bytes_ holds raw bytes: 24 bytes of doubles are
                // written as 3.
                writeCount(object.bytes_.size() / amf3::elementSize(object.kind_));
                return writeByte(object.option_);
            case Kind::ObjectVector:
                writeCount(object.elements_.size());
                writeByte(object.option_);
                return write(object.className_);
            case Kind::Dictionary:
                writeCount(object.elements_.size() / 2);
                return writeByte(object.option_);
        }
    }

    void writeTraits(const Object& record) {
        const auto sealed = std::span(record.members_).first(record.sealedCount_);
        amf3::Traits traits{record.className_, record.dynamic_, {}};
        for (const Object::Member& member : sealed) traits.sealedKeys.push_back(member.key);
        // Name, dynamic flag and sealed keys in order must all match, so records of one class name
        // but different keys get separate places. Place 1 is written as 5.
        if (const auto place = earlierPlace(traits_, traits)) return writeU29(*place << 2 | amf3::inlineBit);

        // Two sealed keys in a dynamic record give 2 << 4 | 8 | 2 | 1 = 43.
        writeU29(sealed.size() << amf3::sealedCountShift | (record.dynamic_ ? amf3::dynamicBit : 0) |
                 amf3::inlineTraitsBit | amf3::inlineBit);
        write(record.className_);
        for (const Object::Member& member : sealed) write(member.key);
    }

    // Lists the contents in the order the reader expects: sealed values without their keys, which
    // the traits already name, then named members, then elements.
    static std::vector<Piece> piecesOf(const Object& object) {
        std::vector<Piece> pieces;
        const std::span members(object.members_);
        for (const Object::Member& member : members.first(object.sealedCount_)) pieces.emplace_back(&member.value);
        if (object.kind_ == Kind::Array || (object.kind_ == Kind::Record && object.dynamic_)) {
            for (const Object::Member& member : members.subspan(object.sealedCount_)) {
                // An empty key would read as the end of the run and garble what follows, so such a
                // member is left out.
                if (!member.key.empty()) pieces.insert(pieces.end(), {Piece(member.key), Piece(&member.value)});
            }
            // Needed even when there are no named members, because the reader looks for the empty
            // key regardless.
            pieces.emplace_back(std::string_view());
        }
        for (const Value& element : object.elements_) pieces.emplace_back(&element);
        return pieces;
    }

    std::string bytes_;
    std::vector<Piece> waiting_;
    std::map<std::string_view, std::size_t> strings_;
    std::map<const Object*, std::size_t> objects_;
    std::map<amf3::Traits, std::size_t> traits_;
};

std::string writeAmf3(const Value& value) {
    return Amf3Writer().writeDocument(value);
}

}  // namespace platform
