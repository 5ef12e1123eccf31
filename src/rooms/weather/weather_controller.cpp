/*
 * SetHour sends the ambient colour and the snow to the shader globals and render settings,
 * switches the registered conditionals, and raises InGameTimeChanged last, so that listeners find
 * the world already lit. Conditionals register themselves in Setup, and one enabled between two
 * calls checks the stored hour itself.
 */
#include "rooms/weather/weather_controller.h"

#include <stdexcept>

#include "core/events/global_events.h"
#include "core/service_locator.h"
#include "engine/render/lighting.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "rooms/weather/weather_def.h"
#include "runtime/types/describe.h"
#include "services/settings/settings_file.h"

namespace TansyBrook {

DESCRIBE(WeatherConditional, Component) {
    FIELD(Start);
    FIELD(End);
}

void WeatherController::SetHour(float hour) {
    // Checked before anything is written, so a call that throws leaves the previous hour and
    // lighting in place.
    if (!_def->DailyGradient || !_def->Snow)
        throw std::runtime_error("The weather settings need both a DailyGradient and a Snow");
    // Stored before the conditionals are switched, because an object activated below may run
    // OnEnable, which reads both fields.
    _hour = hour;
    _isHourSet = true;
    ApplyAmbient(_def->GetColor(hour));
    _def->Snow->Apply();
    std::erase_if(_conditionals, [](const Weak<WeatherConditional>& conditional) { return !conditional; });
    for (const Weak<WeatherConditional>& conditional : std::vector(_conditionals)) {
        if (conditional)
            conditional->Node()->SetActive(conditional->IsPasses(hour));
    }
    if (_events)
        _events->RaiseEvent(GlobalEventType::InGameTimeChanged, New<FloatGlobalEventData>(hour));
}

void WeatherController::ApplyAmbient(Color color) const {
    // Weighted brightness of the colour. With a MaxLightIntensity of 5, a grey of 0.5 gives 1 +
    // 0.5 * 4 = 3; the clamp keeps colours brighter than white from going below 1.
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // Under a dark sky the eye makes more of a lamp: 1 under white light, the most under black.
    const float perception = 1 + std::clamp(1 - grey, 0.0f, 1.0f) * (_def->MaxLightIntensity - 1);
    MaterialValues& globals = Shader::Globals();
    globals.SetFloat("_LightPerceptionMultiplier", perception);
    globals.SetColor("_AmbientLightColor", color);
    RenderSettings& settings = RenderSettings::Current();
    settings.Ambient = color;
    settings.Brightness = perception;
}

void WeatherController::Register(const Ref<WeatherConditional>& conditional) {
    if (std::ranges::find(_conditionals, Weak(conditional)) == _conditionals.end())
        _conditionals.emplace_back(conditional);
}

void WeatherController::Unregister(const Ref<WeatherConditional>& conditional) {
    std::erase(_conditionals, Weak(conditional));
}

bool WeatherConditional::IsPasses(float hour) const {
    // A span of 20 to 6 passes 23 by the first half and 3 by the second, but not 12. Hours are
    // compared unrounded, so a span of 8 to 20 already fails at 20.5.
    if (End < Start)
        return (hour >= float(Start) && hour <= 24) || (hour >= 0 && hour <= float(End));
    return hour >= float(Start) && hour <= float(End);
}

void WeatherConditional::Setup() {
    Component::Setup();
    _controller = ServiceLocatorHack::Resolve<WeatherController>();
    _controller->Register(this);
}

// This only switches off; bringing an object back when its hours come is left to SetHour.
void WeatherConditional::OnEnable() {
    // A room bound again after a picture keeps to the hour that is already set, not to its template.
    if (_controller && _controller->IsHourSet() && !IsPasses(_controller->Hour()))
        Node()->SetActive(false);
}

void WeatherConditional::OnDestroy() {
    if (_controller)
        _controller->Unregister(this);
}

void InstallWeather(Container& container) {
    container.BindFactory<WeatherDef>([](Container&) { return ReadSettingsFile<Ref<WeatherDef>>("WeatherSettings"); });
    container.Bind<WeatherController>();
}

} // namespace TansyBrook
