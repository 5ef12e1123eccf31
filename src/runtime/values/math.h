#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// A colour of one byte a channel, laid out as textures store it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Color32 From(Color color) {
        const auto byte = [](float channel) {
            return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }
    bool operator==(const Rect&) const = default;
};

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

/// Euler angles are in degrees and turn about z, then x, then y.
Quaternion RotationFromEuler(Vector3 degrees);
Vector3 EulerFromRotation(Quaternion rotation);

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float progress) {
    return from + (to - from) * progress;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float progress) {
    return LerpUnclamped(from, to, Clamp01(progress));
}

/// Where `value` lies between `from` and `to`, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

} // namespace Engine

namespace TansyBrook {
using namespace Engine;
}
