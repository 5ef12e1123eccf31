#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Malformed JSON text, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in the order they were added.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json() {
        _value.emplace<int64_t>(static_cast<int64_t>(value));
    }
    /// Holds the shortest decimal that reads back as the same float, so 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Array(Items items = {});
    static Json Object(Members members = {});

    /// Accepts a byte-order mark, comments and trailing commas. Throws a JsonError that gives line and column for
    /// malformed or too deeply nested text.
    static Json Parse(std::string_view text);
    std::string Dump(bool compact = true) const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    /// "null", "a boolean", "an integer", "a number", "a text", "an array" or "an object", for error messages.
    std::string_view KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Each of these throws a JsonError ("expected a text, found an array") when the value is of another kind.
    bool AsBool() const;
    /// Also takes a whole number written with a fraction, such as 2.0.
    int64_t AsInt64() const;
    /// Throws when the number does not fit 32 bits.
    int32_t AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsText() const;
    const Items& AsArray() const;
    Items& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member of that name; null when there is none or this is not an object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// The member of that name; throws a JsonError that names it when it is missing.
    const Json& At(std::string_view name) const;
    /// Replaces the member in its place, or appends it, and returns the stored value.
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> _value;
};

} // namespace Engine
