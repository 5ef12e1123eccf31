#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "runtime/types/inject.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class IGlobalEventsService;
class WeatherConditional;
struct WeatherDef;

/// The hour in the story's world, and how it lights the rooms: the ambient light along the day, the snow, and the
/// objects that belong to some hours only, such as lamps lit at night.
class WeatherController final : public virtual Object {
public:
    /// 0 until it is first set.
    float Hour() const { return _hour; }
    /// Lights the world for the hour, which need not be whole, and announces it. An hour outside 0 to 24 lights it as
    /// midnight or the end of the day, and is kept as it is.
    void SetHour(float hour);

    bool IsHourSet() const { return _isHourSet; }

    void Register(const Ref<WeatherConditional>& conditional);
    void Unregister(const Ref<WeatherConditional>& conditional);

private:
    void ApplyAmbient(Color color) const;

    OptionalInject<IGlobalEventsService> _events;
    Inject<WeatherDef> _def;
    std::vector<Weak<WeatherConditional>> _conditionals;
    float _hour = 0;
    bool _isHourSet = false;
};

/// Keeps its object active only in its span of whole hours, both ends included. A span whose end comes before its start
/// runs past midnight.
class WeatherConditional final : public Component {
public:
    bool IsPasses(float hour) const;

    int Start = 0;
    int End = 24;

protected:
    void Setup() override;
    /// Once an hour is set, an object that comes later, or comes back, keeps to it.
    void OnEnable() override;
    void OnDestroy() override;

private:
    Weak<WeatherController> _controller;
};

void InstallWeather(Container& container);

} // namespace TansyBrook
