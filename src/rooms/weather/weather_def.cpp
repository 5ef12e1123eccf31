/*
 * Turns the weather settings into values the renderer reads: GetColor samples the day's gradient,
 * and Apply writes the snow to the shader globals and the render settings.
 */
#include "rooms/weather/weather_def.h"

#include "engine/render/lighting.h"
#include "engine/render/shader.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(WeatherSnowDef) {
    FIELD(SnowDirection);
    FIELD(SnowSpread);
    FIELD(SnowColor);
    FIELD(SnowRimColor);
    FIELD(SnowRimPower);
}

DESCRIBE(WeatherDef) {
    FIELD(DailyGradient);
    FIELD(MaxLightIntensity);
    FIELD(Snow);
}

void WeatherSnowDef::Apply() const {
    // Normalizing a zero vector would divide by zero, so a direction too short to normalize
    // becomes exactly zero, which the last line here tests for.
    const Vector3 direction = glm::length(SnowDirection) > 0.00001f ? glm::normalize(SnowDirection) : Vector3(0);
    MaterialValues& globals = Shader::Globals();
    globals.SetVector("_SnowDirection", Vector4(direction, 0));
    globals.SetFloat("_SnowSpread", SnowSpread);
    globals.SetColor("_SnowColor", SnowColor);
    globals.SetColor("_SnowRimColor", SnowRimColor);
    globals.SetFloat("_SnowRimPower", SnowRimPower);
    // The paper shader whitens every surface alike, whatever way it faces.
    RenderSettings::Current().Snow = direction == Vector3(0) ? 0 : Clamp01(SnowSpread);
}

Color WeatherDef::GetColor(float hour) const {
    if (!DailyGradient)
        throw std::runtime_error("The weather settings have no DailyGradient");
    // The gradient runs from 0 to 1: hour 6 reads 0.25, hour 30 reads 1 and hour -2 reads 0.
    return DailyGradient->Evaluate(hour < 0 ? 0 : std::min(hour, 24.0f) / 24);
}

} // namespace TansyBrook
