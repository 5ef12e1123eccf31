#pragma once

namespace Engine {

/// The named ways of speeding up and slowing down.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Stays at the start until the very end.
    Step,
};

/// What a tween uses unless it is given another.
constexpr Ease DefaultEase = Ease::OutQuad;

/// Exactly 0 up to a progress of 0 and exactly 1 from 1 on; in between, some eases overshoot.
float ApplyEase(Ease ease, float progress);

} // namespace Engine
