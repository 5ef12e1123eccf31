#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ease.h"

namespace Engine {

class Json;

/// What happens past the end of a curve or a clip. Once and Hold both stay at the end, but a held clip counts as
/// playing.
enum class WrapMode { Once, Loop, PingPong, Hold };

/// Sums of frame times fall a hair short of round durations; this close to an end counts as there.
constexpr double TimeTolerance = 1e-5;

/// Brings a time into the span from 0 to `length`.
double WrapTime(double time, double length, WrapMode wrap);

/// The tangents are slopes, in value per unit of time.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A function of time through keyframes; 0 everywhere when it has none. Its JSON is an ease name, a constant, a list of
/// keys ([time, value] joined by straight lines, [time, value, slope] or [time, value, in, out]), or
/// {"Keys": [...], "Wrap": "Loop", "Ease": "InOutSine"}.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys, WrapMode wrap = WrapMode::Once);
    /// From (0, 0) to (1, 1).
    AnimationCurve(Ease ease) : Keys{{0, 0}, {1, 1}}, _ease(ease) {}

    static AnimationCurve Constant(float value) { return AnimationCurve({{0, value}, {1, value}}); }
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    /// With flat tangents.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    /// The time of the last key.
    float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }

    static AnimationCurve FromJson(const Json& json);
    Json ToJson() const;
    bool operator==(const AnimationCurve&) const = default;

    /// In the order of their times.
    std::vector<Keyframe> Keys;
    WrapMode Wrap = WrapMode::Once;

private:
    /// Shapes the way from each key to the next, in place of the tangents.
    std::optional<Ease> _ease;
};

} // namespace Engine
