// Bindings that show a length of time, or how much of one has passed.
#include "binding/components/time/time_texts.h"
#include "binding/scene/binding.h"
#include "binding/scene/data_context.h"
#include "core/time/date_time_utility.h"
#include "engine/animation/animator/animator.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {
namespace {

class TimeSpanBinding final : public PropertyBinding<int> {
public:
    void Validate() const override {
        Binding::Validate();
        TimeSpan().ToString(Format);
    }

    std::string Format = "mm':'ss";

private:
    void Apply(const int& seconds) override { _label->SetText(TimeSpan::FromSeconds(seconds).ToString(Format)); }

    Sibling<Text> _label{this};
};
DESCRIBE(TimeSpanBinding, Binding) {
    FIELD(Format);
}

class ComplexTimeSpanBinding final : public PropertyBinding<int> {
public:
    ComplexTimeFormat Format = ComplexTimeFormat::DH_HM_MS_S;

private:
    void Apply(const int& seconds) override {
        _label->SetText(FormatComplexTime(TimeSpan::FromSeconds(seconds), Format, *_localization));
    }

    Sibling<Text> _label{this};
    Inject<ILocalizationService> _localization;
};
DESCRIBE(ComplexTimeSpanBinding, Binding) {
    FIELD(Format);
}

/// Tells an animator that the time is running out: it is below the threshold and not yet over.
class AnimatorScaledTimerBinding final : public PropertyBinding<int> {
public:
    void Validate() const override {
        Binding::Validate();
        _animator->RequireParameter(AnimatorParameter);
    }

    int TimeThreshold = 0;
    std::string AnimatorParameter;

private:
    void Apply(const int& seconds) override {
        _animator->SetBool(AnimatorParameter, seconds > 0 && seconds < TimeThreshold);
    }

    Sibling<Animator> _animator{this};
};
DESCRIBE(AnimatorScaledTimerBinding, Binding) {
    FIELD(TimeThreshold);
    FIELD(AnimatorParameter);
}

/// Follows the device's clock through the period between two bound moments.
class BaseDurationBinding : public BaseBinding {
public:
    // Both are read from the data context of StartPath.
    std::string StartPath;
    std::string EndPath;

private:
    /// 0 at the start and 1 at the end; not clamped.
    virtual void UpdateValue(float progress) = 0;

    void Bind() override {
        if (const Ref<DataContext> context = GetContext(StartPath)) {
            _start = context->FindProperty<int>(StartPath, this);
            _end = context->FindProperty<int>(EndPath, this);
        }
    }
    void Unbind() override { _start = _end = nullptr; }
    void OnChange() override {
        if (!_start || !_end)
            return;
        const double start = _start->GetValue();
        const double passed = DateTimeUtility::GetUnixTimestamp() - start;
        const double length = _end->GetValue() - start;
        UpdateValue(static_cast<float>(length != 0 ? passed / length : passed >= 0));
    }
    void Update() override { OnChange(); }

    Ref<Property<int>> _start;
    Ref<Property<int>> _end;
};
DESCRIBE(BaseDurationBinding, BaseBinding) {
    FIELD(StartPath);
    FIELD(EndPath);
}

class FillAmountDurationBinding final : public BaseDurationBinding {
    void UpdateValue(float progress) override { _image->SetFillAmount(progress); }

    Sibling<Image> _image{this};
};
DESCRIBE(FillAmountDurationBinding, BaseDurationBinding) {}

} // namespace
} // namespace TansyBrook
