#pragma once

#include <functional>
#include <type_traits>

#include "core/logging/log.h"
#include "engine/animation/animation_curve.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

/// Tweens as tasks, on real time, stepped by an unscaled Tweener (docs/animation.md). The first value is delivered
/// inside the call, the last is exactly the target, and a duration of 0 or less delivers only that. A tween stops
/// quietly when its token is cancelled or the owner of its callback is gone.
namespace TansyBrook::Tween {

/// The type's own clamped interpolation; integers round towards zero.
template <class T>
std::function<T(T, T, float)> StandardLerp() {
    if constexpr (std::is_integral_v<T>)
        return [](T from, T to, float progress) { return static_cast<T>(Lerp<double>(from, to, progress)); };
    else if constexpr (requires(T value) { value + (value - value) * 1.0f; })
        return [](T from, T to, float progress) { return Lerp(from, to, progress); };
    else
        return {};
}

template <class T>
struct Options {
    std::function<T(T from, T to, float progress)> Lerp = StandardLerp<T>();
    /// From the share of the time that has passed to the progress.
    AnimationCurve Curve = Ease::Linear;
    Callback<void()> OnComplete;
    CancellationToken Token;
};

/// Calls `step` with the share of the duration that has passed, now and once a frame while that is below 1. True when
/// the time ran out, false when the token was cancelled or a step returned false.
Task<bool> RunSteps(float duration, CancellationToken token, std::function<bool(float)> step);

/// Delivers a value in every frame, and fails when a step does. Give it a component's ActiveToken() to stop it with
/// the component.
template <class T>
Task<> TweenTo(T from, std::type_identity_t<T> to, float duration, std::type_identity_t<Callback<void(T)>> callback,
               std::type_identity_t<Options<T>> options = {}) {
    const bool reachedEnd = co_await RunSteps(duration, options.Token, [&](float progress) {
        callback(options.Lerp(from, to, options.Curve.Evaluate(progress)));
        return static_cast<bool>(callback);
    });
    if (reachedEnd && callback) {
        callback(to);
        options.OnComplete();
    }
}

/// Delivers only values that differ from the one before, which at first is `to`. It never fails: an error is logged.
template <class T>
Task<> ToAsync(T from, std::type_identity_t<T> to, float duration, std::type_identity_t<Callback<void(T)>> callback,
               std::type_identity_t<Options<T>> options = {}) {
    T previous = to;
    const auto deliver = [&](const T& value) {
        const bool areBothNan = value != value && previous != previous;
        if (value != previous && !areBothNan)
            callback(previous = value);
        return static_cast<bool>(callback);
    };
    try {
        const bool reachedEnd = co_await RunSteps(duration, options.Token, [&](float progress) {
            return deliver(options.Lerp(from, to, options.Curve.Evaluate(progress)));
        });
        if (reachedEnd && deliver(to))
            options.OnComplete();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook::Tween
