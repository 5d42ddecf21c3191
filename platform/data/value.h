// The values of the progress record and of save objects: everything that AMF3 can hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Object;
using ObjectPtr = std::shared_ptr<Object>;

// Objects are shared by reference. A getter gives nothing for a value of another type.
class Value {
public:
    struct Undefined {};
    struct Null {};
    // Closes a cycle without owning its target, which the outermost object that was read keeps alive instead.
    using BackReference = std::weak_ptr<Object>;
    using Variant = std::variant<Undefined, Null, bool, std::int32_t, double, std::string, ObjectPtr, BackReference>;

    Value() = default;
    Value(Null value) : value_(value) {}
    Value(bool value) : value_(value) {}
    Value(std::int32_t value) : value_(value) {}
    Value(double value) : value_(value) {}
    Value(std::string value) : value_(std::move(value)) {}
    Value(const char* value) : value_(std::string(value)) {}
    Value(ObjectPtr value) : value_(std::move(value)) {}

    std::optional<bool> boolean() const;
    // A number of either type, with its fraction cut off and held to the 32-bit range; NaN is no number.
    std::optional<std::int32_t> integer() const;
    std::optional<std::string> text() const;
    // Null unless the value is an object with named members.
    ObjectPtr record() const;
    // Null unless the value is an array.
    const std::vector<Value>* list() const;

private:
    friend class Amf3Reader;
    friend class Amf3Writer;
    friend class Object;

    ObjectPtr object() const;

    Variant value_;
};

// Objects are made here, never in a game module's own code, so that they may outlive the module.
ObjectPtr makeRecord();
ObjectPtr makeList(std::vector<Value> elements = {});

// Anything that has an identity. The app looks into records and arrays; the other kinds are only carried along.
class Object {
public:
    // The numbers are the kinds' AMF3 markers.
    enum class Kind : std::uint8_t {
        XmlDocument = 7,
        Date,
        Array,
        Record,
        Xml,
        ByteArray,
        IntVector,
        UintVector,
        DoubleVector,
        ObjectVector,
        Dictionary,
    };

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // Undefined when the key is absent.
    Value get(std::string_view key) const;
    // Whoever closes a cycle this way has to open it again, or its objects are never freed.
    void set(std::string_view key, Value value);
    std::vector<std::string> keys() const;

private:
    friend class Amf3Reader;
    friend class Amf3Writer;
    friend class Value;
    friend ObjectPtr makeRecord();
    friend ObjectPtr makeList(std::vector<Value> elements);

    struct Member {
        std::string key;
        Value value;
    };

    explicit Object(Kind kind) : kind_(kind) {}
    static ObjectPtr make(Kind kind);
    void giveUpObjects(std::vector<ObjectPtr>& heap);

    Kind kind_;
    bool dynamic_ = true;                // a record may have members beyond its sealed ones
    bool option_ = false;                // a vector's length is fixed, or a dictionary's keys are weak
    std::string className_;              // of a record, or of an object vector's elements
    std::size_t sealedCount_ = 0;        // so many of the first members belong to the record's class
    std::vector<Member> members_;        // of a record, or an array's associative part
    std::vector<Value> elements_;        // of an array or object vector; a dictionary's keys and values in turn
    std::string bytes_;                  // a date, XML, a byte array or a vector of numbers, as it stood in the file
    std::vector<ObjectPtr> cycleHeads_;  // the targets of the back references below this object
};

// a + b, held to the 32-bit range.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b);

}  // namespace platform
