/*
 * Evaluates keyframed curves and converts them to and from JSON. Evaluate brings a time outside
 * the keys back between the first and the last, finds the two keys around it and joins them by an
 * ease or by a cubic that follows their tangents. Its search relies on keys in the order of their
 * times, which the constructor sorts and ReadKeys demands.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "runtime/values/math.h"

namespace Engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

std::vector<Keyframe> ReadKeys(const Json& json) {
    const auto rows = FromJson<std::vector<std::vector<float>>>(json);
    std::vector<Keyframe> keys;
    for (const std::vector<float>& row : rows) {
        if (row.size() < 2 || row.size() > 4)
            throw JsonError("a key is [time, value], with up to two slopes after them");
        if (!keys.empty() && row[0] < keys.back().Time)
            throw JsonError("the keys are not in the order of their times");
        keys.push_back(row.size() == 2 ? Keyframe{row[0], row[1]} : Keyframe{row[0], row[1], row[2], row.back()});
    }
    // A key of two numbers gets the slopes of the straight lines beside it, which takes both
    // neighbours: [0, 0], [1, 2], [3, 2] gives the middle key an in slope of 2 and an out slope of
    // 0.
    for (size_t next = 1; next < keys.size(); ++next) {
        const float slope = Slope(keys[next - 1], keys[next]);
        if (rows[next - 1].size() == 2)
            keys[next - 1].OutTangent = slope;
        if (rows[next].size() == 2)
            keys[next].InTangent = slope;
    }
    return keys;
}

} // namespace

DESCRIBE_ENUM(WrapMode, Once, Loop, PingPong, Hold);

double WrapTime(double time, double length, WrapMode wrap) {
    if (length <= 0)
        return 0;
    // floor rounds down for negative times too, so with a length of 1, Loop turns -0.25 into 0.75.
    // PingPong folds a period of twice the length: 1.25 becomes 0.75, on the way back.
    const auto repeat = [time](double period) { return time - std::floor(time / period) * period; };
    switch (wrap) {
    case WrapMode::Loop: return repeat(length);
    case WrapMode::PingPong: return length - std::abs(repeat(2 * length) - length);
    default: return std::clamp(time, 0.0, length);
    }
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, WrapMode wrap) : Keys(std::move(keys)), Wrap(wrap) {
    std::ranges::stable_sort(Keys, {}, &Keyframe::Time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (Keys.empty())
        return 0;
    const float start = Keys.front().Time;
    // The end itself is not wrapped, so a looping curve reaches its last value there instead of
    // jumping to its first.
    if (time < start || time > EndTime())
        time = start + static_cast<float>(WrapTime(time - start, EndTime() - start, Wrap));
    const auto to = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
    if (to == Keys.end())
        return Keys.back().Value;

    // `to` lies after the time and the first key does not, so there is a key before `to` and the
    // span is above 0, even where keys share a time.
    const Keyframe& from = *std::prev(to);
    const float span = to->Time - from.Time;
    const float t = (time - from.Time) / span;
    if (_ease)
        return LerpUnclamped(from.Value, to->Value, ApplyEase(*_ease, t));
    // The span turns slopes per unit of time into slopes per segment. For values 0 to 1, a span of
    // 2, an out slope of 1 and an in slope of 0, the middle is 0.5 + 0.25.
    const float bend = t * (1 - t) * span * ((1 - t) * from.OutTangent - t * to->InTangent);
    return LerpUnclamped(from.Value, to->Value, t * t * (3 - 2 * t)) + bend;
}

AnimationCurve AnimationCurve::FromJson(const Json& json) {
    if (json.IsText())
        return Engine::FromJson<Ease>(json);
    if (json.IsNumber())
        return Constant(json.AsFloat());
    AnimationCurve curve(ReadKeys(json.IsObject() ? json.At("Keys") : json));
    if (const Json* wrap = json.Find("Wrap"))
        curve.Wrap = Engine::FromJson<WrapMode>(*wrap);
    if (const Json* ease = json.Find("Ease"))
        curve._ease = Engine::FromJson<Ease>(*ease);
    return curve;
}

Json AnimationCurve::ToJson() const {
    Json keys = Json::Array();
    for (const Keyframe& key : Keys)
        keys.Add(Json::Array({key.Time, key.Value, key.InTangent, key.OutTangent}));
    Json json = Json::Object({{"Keys", keys}, {"Wrap", EnumName(Wrap)}});
    if (_ease)
        json.Set("Ease", EnumName(*_ease));
    return json;
}

} // namespace Engine
