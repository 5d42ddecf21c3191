// Typed access to values, and the life of objects.
#include "platform/data/value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Gives typed access to values, looks up and changes the members of objects, and frees long chains
// of objects without recursion. Getters return nothing on a mismatch, and back references are
// resolved in one place, Value::object. Numbers are clamped here before the cast, which would be
// undefined for a double out of range; callers must keep NaN out, as Value::integer does.
std::int32_t heldToRange(double number) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

template <typename Type>
std::optional<Type> alternative(const Value::Variant& variant) {
    const auto* held = std::get_if<Type>(&variant);
    return held ? std::optional(*held) : std::nullopt;
}

// A file may name a key twice; the later one counts.
template <typename Members>
auto* lastNamed(Members& members, std::string_view key) {
    // Searches from the back, so the later of two equal keys is found first.
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return member.key == key; });
    return found == members.rend() ? nullptr : &found->value;
}

}  // namespace

std::optional<bool> Value::boolean() const {
    return alternative<bool>(value_);
}

std::optional<std::int32_t> Value::integer() const {
    // 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647. NaN falls through to the next line,
    // which finds no integer either.
    if (const auto number = alternative<double>(value_); number && !std::isnan(*number)) return heldToRange(*number);
    return alternative<std::int32_t>(value_);
}

std::optional<std::string> Value::text() const {
    return alternative<std::string>(value_);
}

ObjectPtr Value::record() const {
    ObjectPtr held = object();
    return held && held->kind_ == Object::Kind::Record ? held : nullptr;
}

const std::vector<Value>* Value::list() const {
    const ObjectPtr held = object();
    // The pointer leads into the object and is good only while something else still owns that
    // object.
    return held && held->kind_ == Object::Kind::Array ? &held->elements_ : nullptr;
}

ObjectPtr Value::object() const {
    if (const auto* back = std::get_if<BackReference>(&value_)) return back->lock();
    return alternative<ObjectPtr>(value_).value_or(nullptr);
}

// References can chain objects far deeper than the call stack reaches, so they are taken apart in a loop.
Object::~Object() {
    std::vector<ObjectPtr> heap;
    giveUpObjects(heap);
    while (!heap.empty()) {
        const ObjectPtr object = std::move(heap.back());
        heap.pop_back();
        // A count of 1 means this loop holds the last reference. The object's children move to the
        // heap first, so its own destructor finds none to descend into. An object with other
        // owners stays whole.
        if (object.use_count() == 1) object->giveUpObjects(heap);
    }
}

void Object::giveUpObjects(std::vector<ObjectPtr>& heap) {
    const auto giveUp = [&](Value& value) {
        // Moving leaves a null pointer behind. Back references own nothing and are passed over.
        if (auto* object = std::get_if<ObjectPtr>(&value.value_); object && *object) heap.push_back(std::move(*object));
    };
    for (Member& member : members_) giveUp(member.value);
    for (Value& element : elements_) giveUp(element);
}

Value Object::get(std::string_view key) const {
    const Value* value = lastNamed(members_, key);
    return value ? *value : Value();
}

void Object::set(std::string_view key, Value value) {
    if (Value* old = lastNamed(members_, key)) {
        *old = std::move(value);
        return;
    }
    // A new key lies beyond the sealed members, and the writer emits those only for a dynamic
    // record. Replacing a value above keeps its position, so the sealed members stay in front.
    dynamic_ = true;
    members_.push_back({std::string(key), std::move(value)});
}

std::vector<std::string> Object::keys() const {
    std::vector<std::string> keys;
    keys.reserve(members_.size());
    // In stored order; a key that the file named twice appears twice.
    for (const Member& member : members_) keys.push_back(member.key);
    return keys;
}

ObjectPtr Object::make(Kind kind) {
    // The constructor is private, out of reach for std::make_shared.
    return ObjectPtr(new Object(kind));
}

ObjectPtr makeRecord() {
    return Object::make(Object::Kind::Record);
}

ObjectPtr makeList(std::vector<Value> elements) {
    ObjectPtr list = Object::make(Object::Kind::Array);
    list->elements_ = std::move(elements);
    return list;
}

std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
    // A double holds any sum of two 32-bit integers exactly, so nothing overflows before the
    // clamp: 2147483647 + 1 gives 2147483647.
    return heldToRange(static_cast<double>(a) + b);
}

}  // namespace platform
