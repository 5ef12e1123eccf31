/*
 * Turns linear progress into eased progress. Each family supplies only its accelerating curve; the
 * decelerating and two-sided forms are made by mirroring and halving it. The position in the
 * enumeration selects both family and form, so the enumeration and the table must keep the same
 * order.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

#include "runtime/types/describe.h"

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Four parabolic hops, each four times as high as the last; the final one ends at its peak.
float Bounce(float t) {
    // Time runs backwards here, from 2.75 to 0, and the highest arc is the current hop. At t =
    // 0.5, x is 1.375 and the second arc wins with 0.25 - 0.125 * 0.125, about 0.234.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float height) { return height - (x - centre) * (x - centre); };
    return std::max({arc(0, 1), arc(1.5f, 1 / 4.0f), arc(2.25f, 1 / 16.0f), arc(2.625f, 1 / 64.0f)});
}

/// The accelerating form of each family, in the order of the enumeration.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (t + 1.70158f * (t - 1)); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    &Bounce,
};

} // namespace

DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
              InOutBounce, Step);

float ApplyEase(Ease ease, float progress) {
    // Settling the ends first makes them exact, which some families would miss: the exponential
    // one gives about 0.001 at 0.
    if (progress >= 1)
        return 1;
    if (progress <= 0 || ease == Ease::Step)
        return 0;
    if (ease < Ease::InSine || ease > Ease::InOutBounce)
        return progress;

    // Families come in threes: In, Out, InOut. OutQuad has index 4, so family 1 and form 1, and at
    // 0.5 it gives 1 - 0.25 = 0.75.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    // Each half is the curve at double speed and half height, the second one mirrored: InOutQuad
    // at 0.75 gives 1 - 0.25 / 2 = 0.875.
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace Engine
