/*
 * Evaluates a constant, a curve or a range between two of either, and converts it to and from
 * JSON. The modes without a range use only the upper bound, Max or MaxCurve. Reading tries the
 * plain number, the pair and the Min/Max object in turn, and leaves whatever else there is to
 * AnimationCurve.
 */
#include "engine/animation/min_max_curve.h"

#include <stdexcept>

#include "runtime/data/json.h"
#include "runtime/values/math.h"

namespace Engine {

float MinMaxCurve::Evaluate(float time, float lerpFactor) const {
    switch (ModeOf) {
    case Mode::Constant: return Max;
    case Mode::Curve: return MaxCurve.Evaluate(time);
    // Between 2 and 6, a factor of 0.25 gives 3.
    case Mode::TwoConstants: return Lerp(Min, Max, lerpFactor);
    case Mode::TwoCurves: return Lerp(MinCurve.Evaluate(time), MaxCurve.Evaluate(time), lerpFactor);
    }
    return 0;
}

MinMaxCurve MinMaxCurve::FromJson(const Json& json) {
    if (json.IsNumber())
        return MinMaxCurve(json.AsFloat());
    // An array of any other shape falls through and is read as a curve.
    if (json.IsArray() && json.AsArray().size() == 2 && json.AsArray()[0].IsNumber() && json.AsArray()[1].IsNumber())
        return MinMaxCurve(json.AsArray()[0].AsFloat(), json.AsArray()[1].AsFloat());
    const Json* min = json.IsObject() ? json.Find("Min") : nullptr;
    const Json* max = json.IsObject() ? json.Find("Max") : nullptr;
    // The negations turn the pointers into booleans, so this is true when exactly one bound was
    // found.
    if (!min != !max)
        throw std::invalid_argument("A curve between bounds needs both Min and Max");
    if (!min)
        return MinMaxCurve(AnimationCurve::FromJson(json));
    // Unless both are numbers, both are read as curves.
    if (min->IsNumber() && max->IsNumber())
        return MinMaxCurve(min->AsFloat(), max->AsFloat());
    return MinMaxCurve(AnimationCurve::FromJson(*min), AnimationCurve::FromJson(*max));
}

Json MinMaxCurve::ToJson() const {
    switch (ModeOf) {
    case Mode::Constant: return Json(Max);
    case Mode::Curve: return MaxCurve.ToJson();
    // The short form is written even if the bounds were read from an object.
    case Mode::TwoConstants: return Json::Array({Min, Max});
    case Mode::TwoCurves: break;
    }
    Json json = Json::Object();
    json.Set("Min", MinCurve.ToJson());
    json.Set("Max", MaxCurve.ToJson());
    return json;
}

} // namespace Engine
