// Bindings that count down to a bound moment.
#include "binding/components/time/time_texts.h"
#include "binding/scene/binding.h"
#include "core/time/time_provider.h"
#include "engine/assets/content_check.h"
#include "engine/ui/graphics/text.h"
#include "runtime/tasks/time.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {
namespace {

TimeSpan TimeUntil(int moment, double now) {
    return TimeSpan::FromSeconds(std::max(moment - std::floor(now), 0.0));
}

/// Shows the time left to a moment of the game clock when it binds, when the moment changes, when it shows again, and
/// then once a second, so a timer never reads a stale time.
class OptimizedTimeToEventBindingBase : public Binding {
    virtual void DoUpdateWork(TimeSpan left) = 0;

    void Bind() override { _moment = Watch<int>(Path); }
    void Unbind() override { _moment = nullptr; }
    void OnEnable() override {
        _timeSinceLastTick = 0;
        OnChange();
    }
    void OnChange() override {
        if (_moment)
            DoUpdateWork(TimeUntil(_moment->GetValue(), _time->GetUtcTime()));
    }
    void Update() override {
        if (!_moment)
            return;
        if (_timeSinceLastTick < 1) {
            _timeSinceLastTick += Time::Delta();
        } else {
            _timeSinceLastTick = 0;
            OnChange();
        }
    }

    Inject<ITimeProvider> _time;
    Ref<Property<int>> _moment;
    float _timeSinceLastTick = 0;
};
DESCRIBE(OptimizedTimeToEventBindingBase, Binding) {}

class TimeToEventBinding final : public OptimizedTimeToEventBindingBase {
public:
    void Validate() const override {
        Binding::Validate();
        TimeSpan().ToString(Format);
    }

    std::string Format = "hh':'mm':'ss";

private:
    void DoUpdateWork(TimeSpan left) override { _label->SetText(left.ToString(Format)); }

    Sibling<Text> _label{this};
};
DESCRIBE(TimeToEventBinding, OptimizedTimeToEventBindingBase) {
    FIELD(Format);
}

/// Puts the time into a sentence, which is translated once.
class LocalizedTimeToEventBinding final : public OptimizedTimeToEventBindingBase {
public:
    void Validate() const override {
        Binding::Validate();
        if (LocalizeFormat)
            ContentCheck::RequireText(Format);
    }

    std::string Format = "{0}";
    bool LocalizeFormat = false;
    TansyBrook::TimeFormat TimeFormat = TansyBrook::TimeFormat::DH_HHMMSS;

private:
    void DoUpdateWork(TimeSpan left) override {
        if (!_pattern)
            _pattern = LocalizeFormat ? _localization->Localize(Format) : Format;
        _label->SetText(Engine::Format(*_pattern, FormatTimeSpan(left, TimeFormat, *_localization)));
    }

    Sibling<Text> _label{this};
    Inject<ILocalizationService> _localization;
    std::optional<std::string> _pattern;
};
DESCRIBE(LocalizedTimeToEventBinding, OptimizedTimeToEventBindingBase) {
    FIELD(Format);
    FIELD(LocalizeFormat);
    FIELD(TimeFormat);
}

class ComplexTimeToEventBinding final : public OptimizedTimeToEventBindingBase {
public:
    ComplexTimeFormat Format = ComplexTimeFormat::DH_HM_MS_S;

private:
    void DoUpdateWork(TimeSpan left) override { _label->SetText(FormatComplexTime(left, Format, *_localization)); }

    Sibling<Text> _label{this};
    Inject<ILocalizationService> _localization;
};
DESCRIBE(ComplexTimeToEventBinding, OptimizedTimeToEventBindingBase) {
    FIELD(Format);
}

/// Activates a node when no time is left. It switches only when that changes.
class TimeToEventIsZeroActivityBinding final : public OptimizedTimeToEventBindingBase {
public:
    bool Invert = false;
    /// The binding's own node, when empty.
    Weak<SceneObject> Target;

private:
    void DoUpdateWork(TimeSpan left) override {
        const bool isZero = left == TimeSpan();
        if (std::exchange(_wasZero, isZero) != isZero)
            (Target ? Target : Node())->SetActive(isZero != Invert);
    }

    std::optional<bool> _wasZero;
};
DESCRIBE(TimeToEventIsZeroActivityBinding, OptimizedTimeToEventBindingBase) {
    FIELD(Invert);
    FIELD(Target);
}

/// Counts down to a second of play time, so it stands still while the game is paused.
class ScaledTimerBinding final : public PropertyBinding<int> {
public:
    void Validate() const override {
        Binding::Validate();
        TextOf(TimeSpan());
    }

    std::string Format = "{0}";
    std::string TimeSpanFormat = "m'м 's'с'";

private:
    void Apply(const int& end) override {
        const TimeSpan left = TimeUntil(end, Time::Now());
        if (std::exchange(_shown, left) != left)
            _label->SetText(TextOf(left));
    }
    void Update() override { OnChange(); }
    std::string TextOf(TimeSpan left) const { return Engine::Format(Format, left.ToString(TimeSpanFormat)); }

    Sibling<Text> _label{this};
    std::optional<TimeSpan> _shown;
};
DESCRIBE(ScaledTimerBinding, Binding) {
    FIELD(Format);
    FIELD(TimeSpanFormat);
}

} // namespace
} // namespace TansyBrook
