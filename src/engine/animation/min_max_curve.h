#pragma once

#include "engine/animation/animation_curve.h"

namespace Engine {

/// A value that may vary over time and between two bounds: a constant, a curve, somewhere between two constants, or
/// somewhere between two curves. Where it lies between the bounds is the lerp factor of each evaluation, from 0 (the
/// lower) to 1 (the upper). Its JSON is a number, a curve (as AnimationCurve reads it), [min, max] of two numbers, or
/// {"Min": ..., "Max": ...} of two numbers or two curves.
class MinMaxCurve {
public:
    enum class Mode { Constant, Curve, TwoConstants, TwoCurves };

    MinMaxCurve(float constant = 0) : ModeOf(Mode::Constant), Min(constant), Max(constant) {}
    MinMaxCurve(AnimationCurve curve) : ModeOf(Mode::Curve), MaxCurve(std::move(curve)) {}
    MinMaxCurve(float min, float max) : ModeOf(Mode::TwoConstants), Min(min), Max(max) {}
    MinMaxCurve(AnimationCurve min, AnimationCurve max)
        : ModeOf(Mode::TwoCurves), MinCurve(std::move(min)), MaxCurve(std::move(max)) {}

    float Evaluate(float time, float lerpFactor = 1) const;

    static MinMaxCurve FromJson(const Json& json);
    Json ToJson() const;

    Mode ModeOf;
    float Min = 0;
    float Max = 0;
    AnimationCurve MinCurve;
    /// The curve of Curve.
    AnimationCurve MaxCurve;
};

} // namespace Engine
