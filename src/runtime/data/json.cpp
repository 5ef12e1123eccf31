/*
 * Holds a JSON value as a variant whose arrays and objects are vectors of further values, so a
 * document is one tree that owns all its parts. Parse lets ReadJson send events to a ValueBuilder,
 * which fills the tree in place, and Dump hands the tree to a JsonWriter. The typed accessors go
 * through Expect, which turns a wrong kind into a JsonError. Pointers and references to members or
 * items last only until their vector grows or is replaced.
 */
#include "runtime/data/json.h"

#include "runtime/data/json_stream.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include <fmt/format.h>

namespace Engine {
namespace {

[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found) {
    throw JsonError(fmt::format("expected {}, found {}", expected, found.KindName()));
}

// `Variant` is deduced as const or not, so one function serves both the const and the mutable
// accessors. `owner` is needed only to name the kind that was found.
template <class T, class Variant>
auto& Expect(Variant& variant, std::string_view expected, const Json& owner) {
    auto* value = std::get_if<T>(&variant);
    if (!value)
        ThrowExpected(expected, owner);
    return *value;
}

// A plain cast turns 0.1f into 0.10000000149011612. Printing the float's shortest digits, "0.1",
// and reading them as a double gives 0.1 instead.
double WidenByDigits(float value) {
    std::array<char, 32> digits;
    double wide = value;
    std::from_chars(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr, wide);
    return wide;
}

/// Builds a value from the reader's events. Of two members with one name, the later gives the value.
class ValueBuilder final : public JsonHandler {
public:
    void OnNull() override { Slot() = nullptr; }
    void OnBool(bool value) override { Slot() = value; }
    void OnInteger(int64_t value) override { Slot() = value; }
    void OnReal(double value) override { Slot() = value; }
    void OnText(std::string_view value) override { Slot() = value; }
    void OnBeginObject() override { Open(Json::Object()); }
    void OnEndObject() override { _open.pop_back(); }
    void OnBeginArray() override { Open(Json::Array()); }
    void OnEndArray() override { _open.pop_back(); }

    // Stores the name with a null value and remembers where, so that the value event that follows
    // can fill it through Slot.
    void OnKey(std::string_view name) override {
        constexpr size_t SearchedMembers = 32;
        auto& [object, positions] = _open.back();
        Json::Members& members = object->AsObject();
        if (members.size() < SearchedMembers) {
            _member = &object->Set(name, nullptr);
            return;
        }
        // Catches the index up with the members added since the last key. The 33rd name finds it
        // empty and enters members 0 to 31; the next name enters only member 32. Names are unique
        // here, so the size of the index is also the position of the first member it lacks.
        for (size_t i = positions.size(); i < members.size(); ++i)
            positions.emplace(members[i].first, i);
        const auto known = positions.find(std::string(name));
        _member =
            known != positions.end() ? &members[known->second].second : &members.emplace_back(name, nullptr).second;
    }

    Json Root;

private:
    struct Container {
        // Stays valid while the container is open, because the vector that holds it grows only
        // after the container has closed.
        Json* Value;
        /// Filled only for large objects, which a search by name would make quadratic.
        std::unordered_map<std::string, size_t> Positions;
    };

    // Finds where the next value belongs: the root when nothing is open, a new item at the end of
    // an open array, or the member that the last key named.
    Json& Slot() {
        if (_open.empty())
            return Root;
        Json& container = *_open.back().Value;
        return container.IsArray() ? container.Add(nullptr) : *_member;
    }

    // The container is put in its final place first and filled there, so closing it needs no more
    // than a pop.
    void Open(Json container) { _open.push_back({&(Slot() = std::move(container))}); }

    std::vector<Container> _open;
    // Good only from a key to its value; a later key may move the members.
    Json* _member = nullptr;
};

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(float value) : _value(WidenByDigits(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Both assignments go through a temporary, because `other` may be a part of this value.
Json& Json::operator=(const Json& other) {
    // The copy is made before anything changes, so this value is left as it was if copying throws.
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    auto value = std::move(other._value);
    _value = std::move(value);
    return *this;
}

Json Json::Array(Items items) {
    Json array;
    array._value = std::move(items);
    return array;
}

Json Json::Object(Members members) {
    Json object;
    object._value = std::move(members);
    return object;
}

// A JsonError from ReadJson passes through, and the half-built tree goes with the builder.
Json Json::Parse(std::string_view text) {
    ValueBuilder builder;
    ReadJson(text, builder);
    return std::move(builder.Root);
}

std::string Json::Dump(bool compact) const {
    return JsonWriter(compact).Value(*this).Take();
}

std::string_view Json::KindName() const {
    // The order must match both the variant's alternatives and Kind, since index() picks the name:
    // a double has index 3 and gives "a number".
    static constexpr std::array Names{"null", "a boolean", "an integer", "a number", "a text", "an array", "an object"};
    return Names[_value.index()];
}

bool Json::AsBool() const {
    return Expect<bool>(_value, "a boolean", *this);
}

int64_t Json::AsInt64() const {
    if (const double* real = std::get_if<double>(&_value)) {
        // The truncation test refuses fractions and NaN, and the range test refuses infinities.
        // The upper bound is exclusive because 2^63 is a double but no int64_t. So 2.0 gives 2,
        // while 2.5 throws.
        if (std::trunc(*real) != *real || *real < -0x1p63 || *real >= 0x1p63)
            throw JsonError(fmt::format("expected an integer, found {}", *real));
        return static_cast<int64_t>(*real);
    }
    return Expect<int64_t>(_value, "an integer", *this);
}

int32_t Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int32_t>(value))
        throw JsonError(fmt::format("{} does not fit a 32-bit integer", value));
    return static_cast<int32_t>(value);
}

double Json::AsDouble() const {
    // An integer beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>(_value, "a number", *this);
}

const std::string& Json::AsText() const {
    return Expect<std::string>(_value, "a text", *this);
}

const Json::Items& Json::AsArray() const {
    return Expect<Items>(_value, "an array", *this);
}

Json::Items& Json::AsArray() {
    return Expect<Items>(_value, "an array", *this);
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>(_value, "an object", *this);
}

Json::Members& Json::AsObject() {
    return Expect<Members>(_value, "an object", *this);
}

// Searches from the front, so the first of two equal names wins if an object was built with both.
const Json* Json::Find(std::string_view name) const {
    if (const Members* members = std::get_if<Members>(&_value))
        for (const auto& [key, value] : *members)
            if (key == name)
                return &value;
    return nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name))
        return *member;
    // Find gives null both for a missing member and for a value that is no object; this tells the
    // two apart for the message.
    if (!IsObject())
        ThrowExpected(fmt::format("an object with the member \"{}\"", name), *this);
    throw JsonError(fmt::format("the member \"{}\" is missing", name));
}

// A null value becomes an object here, so a tree can be built from a default Json; other kinds
// throw. The returned reference may dangle once another member is added.
Json& Json::Set(std::string_view name, Json value) {
    if (Json* member = Find(name))
        return *member = std::move(value);
    if (IsNull())
        *this = Object();
    return AsObject().emplace_back(name, std::move(value)).second;
}

// Unlike Set, this throws on null as well. The remaining members keep their order.
bool Json::Remove(std::string_view name) {
    Members& members = AsObject();
    const auto found = std::ranges::find(members, name, &Members::value_type::first);
    if (found == members.end())
        return false;
    members.erase(found);
    return true;
}

Json& Json::Add(Json item) {
    if (IsNull())
        *this = Array();
    return AsArray().emplace_back(std::move(item));
}

// Numbers compare by value, and objects regardless of the order of their members.
bool Json::operator==(const Json& other) const {
    // The only different kinds that can be equal are an integer and a real, as with 1 and 1.0. Two
    // integers are compared exactly further down, without going through double.
    if (GetKind() != other.GetKind())
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    if (!IsObject())
        return _value == other._value;
    // With equal counts and distinct names, looking up each member one way is enough.
    // {"a":1,"b":2} equals {"b":2.0,"a":1}.
    return AsObject().size() == other.AsObject().size() && std::ranges::all_of(AsObject(), [&](const auto& member) {
               const Json* twin = other.Find(member.first);
               return twin && *twin == member.second;
           });
}

} // namespace Engine
