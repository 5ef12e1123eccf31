#pragma once

#include <functional>

#include "runtime/values/math.h"

/// Interpolations in the shape that Tween takes, for numbers and vectors.
namespace TansyBrook::Easing {

using EasingDelegate = std::function<float(float start, float end, float value)>;

template <class T = float>
T Lerp(T start, T end, float value) {
    return Engine::Lerp(start, end, value);
}

/// Extrapolates outside 0 to 1.
template <class T = float>
T EaseOutCubic(T start, T end, float value) {
    const float left = value - 1;
    return LerpUnclamped(start, end, 1 + left * left * left);
}

} // namespace TansyBrook::Easing
