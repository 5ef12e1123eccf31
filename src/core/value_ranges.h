#pragma once

#include "runtime/values/math.h"

#include <cstdint>

namespace TansyBrook {

/// An interval with both ends included; nothing makes `Min` the smaller. Content may write it as [min, max].
struct FloatRange {
    float Min = 0;
    float Max = 0;

    constexpr float Center() const { return (Min + Max) * 0.5f; }
    constexpr float Width() const { return Max - Min; }
    constexpr bool Contains(float value) const { return value >= Min && value <= Max; }
    constexpr float Clamp(float value) const { return value < Min ? Min : value > Max ? Max : value; }
    /// `progress` is limited to 0..1.
    constexpr float Lerp(float progress) const { return Engine::Lerp(Min, Max, progress); }
    /// 0 at `Min` and 1 at `Max`; neither clamped nor guarded against a width of 0.
    constexpr float Normalize(float value) const { return (value - Min) / Width(); }
    constexpr FloatRange Translate(float offset) const { return {Min + offset, Max + offset}; }
    Vector2 ToVector2() const { return {Min, Max}; }

    /// Grown at both ends. A negative margin shrinks it, at most to its centre.
    constexpr FloatRange Expanded(float margin) const {
        const FloatRange grown{Min - margin, Max + margin};
        return grown.Max < grown.Min ? FloatRange{Center(), Center()} : grown;
    }

    bool operator==(const FloatRange&) const = default;
};

/// An interval with both ends included. Content may write it as [min, max].
struct IntRange {
    int Min = 0;
    int Max = 0;

    constexpr float Center() const { return static_cast<float>(Min + Max) * 0.5f; }
    constexpr int Width() const { return Max - Min; }
    constexpr bool Contains(int value) const { return value >= Min && value <= Max; }
    constexpr float Clamp(int value) const { return static_cast<float>(value < Min ? Min : value > Max ? Max : value); }

    bool operator==(const IntRange&) const = default;
};

/// A compact vector. Components outside -128..127 wrap.
struct Vector3Byte {
    Vector3Byte() = default;
    Vector3Byte(int8_t x, int8_t y, int8_t z) : x(x), y(y), z(z) {}
    explicit Vector3Byte(glm::ivec3 vector)
        : Vector3Byte(static_cast<int8_t>(vector.x), static_cast<int8_t>(vector.y), static_cast<int8_t>(vector.z)) {}

    operator Vector3() const { return {x, y, z}; }
    bool operator==(const Vector3Byte&) const = default;

    int8_t x = 0, y = 0, z = 0;
};

} // namespace TansyBrook
