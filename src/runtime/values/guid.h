#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Json;
class Random;

/// A 128-bit identifier. The default one is empty: all zeros.
class Guid {
public:
    /// A random identifier from the operating system, unique even among games that were given the same seed.
    static Guid NewGuid();
    /// A reproducible one.
    static Guid NewGuid(Random& source);
    /// Reads 32 hexadecimal digits, with or without the usual hyphens.
    static std::optional<Guid> TryParse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    std::string_view Bytes() const { return {_bytes.data(), _bytes.size()}; }
    /// Such as "0f8fad5b-d9cb-469f-a165-70867728950e".
    std::string ToString() const;

    static Guid FromJson(const Json& json);
    Json ToJson() const;

    auto operator<=>(const Guid&) const = default;

private:
    Guid& MarkAsRandom();

    std::array<char, 16> _bytes{};
};

} // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    size_t operator()(const Engine::Guid& guid) const { return std::hash<std::string_view>()(guid.Bytes()); }
};
