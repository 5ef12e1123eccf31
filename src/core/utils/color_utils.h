#pragma once

#include "runtime/values/math.h"

namespace TansyBrook::ColorUtils {

/// From 0xAARRGGBB.
constexpr Color32 IntToColor(uint32_t value) {
    const auto byte = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

constexpr uint32_t ColorToInt(Color32 color) {
    return uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

/// As the eye sees it, from 0 to 1; alpha plays no part.
constexpr float CalculateBrightness(Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

} // namespace TansyBrook::ColorUtils
