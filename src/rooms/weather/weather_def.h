#pragma once

#include <optional>

#include "runtime/objects/object.h"
#include "runtime/values/math.h"
#include "view/effects/gradient_effect.h"

namespace TansyBrook {

/// The snow on the world: Settings/WeatherSettings.json, under "Snow".
struct WeatherSnowDef : virtual Object {
    /// Writes the snow for the shaders, and whitens the paper of the rooms by the spread.
    void Apply() const;

    /// Where the snow falls from; none when zero, and then the rooms stay bare.
    Vector3 SnowDirection{0, -1, 0};
    /// From 0 to 1, how much of each surface it covers.
    float SnowSpread = 0;
    Color SnowColor = Color::White();
    Color SnowRimColor = Color::White();
    float SnowRimPower = 1;
};

/// How the world looks through the day: Settings/WeatherSettings.json. Both the gradient and the snow are required.
struct WeatherDef : virtual Object {
    /// The ambient light at the hour, which is clamped to the day.
    Color GetColor(float hour) const;

    /// The ambient light from midnight (0) to midnight (1).
    std::optional<Gradient> DailyGradient;
    /// How much brighter lamps seem under a black ambient light than under a white one.
    float MaxLightIntensity = 5;
    Ref<WeatherSnowDef> Snow;
};

} // namespace TansyBrook
