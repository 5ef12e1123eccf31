// Progress shown by a fill, a slider, a colour or an animator.
#include "binding/components/progress/progress_binding.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/tweens.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "services/sound/sound_engine.h"
#include "view/tween.h"

namespace TansyBrook {
namespace {

/// Takes the bound float itself, with no range.
class FillAmountBinding final : public PropertyBinding<float> {
    void Apply(const float& amount) override { _image->SetFillAmount(amount); }

    Sibling<Image> _image{this};
};
DESCRIBE(FillAmountBinding, Binding) {}

class FillAmountProgressBinding final : public BaseProgressBinding {
public:
    // Made when the component is created and destroyed.
    SoundEventReference FillAmountStartSound;
    SoundEventReference FillAmountEndSound;

private:
    void ApplyNewValue(float progress) override {
        if (_image)
            _image->SetFillAmount(progress);
    }
    void OnCreate() override { SoundEngine::PostEvent(FillAmountStartSound, Node()); }
    void OnDestroy() override {
        BaseProgressBinding::OnDestroy();
        SoundEngine::PostEvent(FillAmountEndSound, Node());
    }

    OptionalSibling<Image> _image{this};
};
DESCRIBE(FillAmountProgressBinding, BaseProgressBinding) {
    FIELD(FillAmountStartSound);
    FIELD(FillAmountEndSound);
}

/// Starts one tween for all the changes of a frame. One that deactivation cuts short goes on when the node returns.
class TweenFillAmountProgressBinding final : public BaseProgressBinding {
public:
    float Duration = 0.1f;

private:
    void ApplyNewValue(float progress) override {
        _target = progress;
        if (TakeFirstValue())
            _image->SetFillAmount(progress);
        else
            _isChanged = true;
    }
    void OnEnable() override { _isChanged = _target.has_value(); }
    void OnDisable() override { _tween.Cancel(); }
    void LateUpdate() override {
        if (std::exchange(_isChanged, false))
            Tween::TweenTo(_image->FillAmount(), *_target, Duration, {_image.Get(), &Image::SetFillAmount},
                           {.Token = _tween.Restart()});
    }

    Sibling<Image> _image{this};
    std::optional<float> _target;
    bool _isChanged = false;
    CancellationSource _tween;
};
DESCRIBE(TweenFillAmountProgressBinding, BaseProgressBinding) {
    FIELD(Duration);
}

class SliderProgressBinding final : public BaseProgressBinding {
    void ApplyNewValue(float progress) override { _slider->SetValue(progress); }

    Sibling<Slider> _slider{this};
};
DESCRIBE(SliderProgressBinding, BaseProgressBinding) {}

class ColorProgressBinding : public BaseProgressBinding {
public:
    Color MinColor;
    Color MaxColor;

protected:
    void ApplyNewValue(float progress) override { SetColor(progress); }
    void SetColor(float progress) { _graphic->SetColor(Lerp(MinColor, MaxColor, progress)); }

    Sibling<Graphic> _graphic{this};
};
DESCRIBE(ColorProgressBinding, BaseProgressBinding) {
    FIELD(MinColor);
    FIELD(MaxColor);
}

class TweenColorProgressBinding final : public ColorProgressBinding {
public:
    float Duration = 1;
    float Delay = 1;

private:
    void ApplyNewValue(float progress) override {
        _tween.Kill();
        if (TakeFirstValue())
            SetColor(progress);
        else
            _tween = Tweens::Recolor(_graphic.Get(), Lerp(MinColor, MaxColor, progress), Duration).SetDelay(Delay);
    }

    Tweener _tween;
};
DESCRIBE(TweenColorProgressBinding, ColorProgressBinding) {
    FIELD(Duration);
    FIELD(Delay);
}

/// Swings between the two colours for as long as it lives; the progress only sets the pace.
class PulseColorProgressBinding final : public ColorProgressBinding {
public:
    /// From the progress to the factor of Duration. Where it is 0 the graphic rests in ResetColor.
    AnimationCurve DurationMultiplication;
    float Duration = 0;
    Color ResetColor;

private:
    static constexpr double RestSeconds = 0.1;

    void ApplyNewValue(float progress) override { _progress = progress; }
    void OnCreate() override { Pulse(DestroyToken()); }
    void Unbind() override {
        ColorProgressBinding::Unbind();
        Rest();
    }
    Task<> Pulse(CancellationToken token) {
        while (!token.IsCancelled()) {
            if (Factor() == 0) {
                Rest();
                co_await DelayRealtime(RestSeconds, token);
            } else if (Duration * Factor() > TimeTolerance) { // A shorter swing would end without waiting.
                co_await Swing(0, 1, token);
                co_await Swing(1, 0, token);
            } else {
                SetColor(0);
                co_await NextFrame(token);
            }
        }
    }
    Task<> Swing(float from, float to, CancellationToken token) {
        return Tween::TweenTo(from, to, Duration * Factor(), {this, [this](float share) { SetColor(share); }},
                              {.Token = token});
    }
    float Factor() const { return DurationMultiplication.Evaluate(_progress); }
    void Rest() {
        if (_graphic)
            _graphic->SetColor(ResetColor);
    }

    float _progress = 0;
};
DESCRIBE(PulseColorProgressBinding, ColorProgressBinding) {
    FIELD(DurationMultiplication);
    FIELD(Duration);
    FIELD(ResetColor);
}

/// Fires a trigger at random intervals from when the progress equals MaxValue until it changes or the node is
/// deactivated.
class FullProgressRandomTriggerBinding final : public BaseProgressBinding {
public:
    void Validate() const override {
        BaseProgressBinding::Validate();
        _animator->RequireParameter(TriggerName);
    }

    std::string TriggerName;
    /// The shortest and the longest wait, in seconds.
    Vector2 RepeatTime{0};

private:
    void ApplyNewValue(float progress) override {
        _timer.Kill();
        if (progress == MaxValue && IsRunning())
            ScheduleTrigger();
    }
    void OnDisable() override { _timer.Kill(); }
    void ScheduleTrigger() {
        _timer = Tweens::After(this, Random::Shared().Range(RepeatTime.x, RepeatTime.y), [this] {
            _animator->SetTrigger(TriggerName);
            ScheduleTrigger();
        });
    }

    Sibling<Animator> _animator{this};
    Tweener _timer;
};
DESCRIBE(FullProgressRandomTriggerBinding, BaseProgressBinding) {
    FIELD(TriggerName);
    FIELD(RepeatTime);
}

} // namespace
} // namespace TansyBrook
