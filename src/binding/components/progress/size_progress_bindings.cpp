// Progress shown by the node's own rectangle.
#include "binding/components/progress/progress_binding.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_ids.h"
#include "ui/sound/sound_components.h"
#include "view/tween.h"

namespace TansyBrook {
namespace {

/// Moves the right anchor between two fractions of the parent's width.
struct AnchorHorizontalProgressBinding final : BaseProgressBinding {
    void ApplyNewValue(float progress) override {
        Node()->SetAnchorMax({Lerp(AnchorConstraints.x, AnchorConstraints.y, progress), Node()->AnchorMax().y});
    }

    Vector2 AnchorConstraints{0, 1};
};
DESCRIBE(AnchorHorizontalProgressBinding, BaseProgressBinding) {
    FIELD(AnchorConstraints);
}

struct SizeProgressBinding : BaseProgressBinding {
    Vector2 SizeAt(float progress) const { return Lerp(MinSize, MaxSize, progress); }

    Vector2 MinSize{0};
    Vector2 MaxSize{0};
};
DESCRIBE(SizeProgressBinding, BaseProgressBinding) {
    FIELD(MinSize);
    FIELD(MaxSize);
}

struct RectProgressBinding : SizeProgressBinding {
    void ApplyNewValue(float progress) override {
        Node()->SetSizeDelta(SizeAt(progress));
        if (HideWhenMinSize)
            Node()->SetActive(progress > 0);
    }

    bool HideWhenMinSize = false;
};
DESCRIBE(RectProgressBinding, SizeProgressBinding) {
    FIELD(HideWhenMinSize);
}

/// Chases the value at a speed that depends on the distance left.
class SmoothRectProgressBinding final : public RectProgressBinding {
public:
    // In whole bars a second.
    float MinSpeed = 0;
    float MaxSpeed = 0;
    /// From the distance left to the place between the two speeds.
    AnimationCurve SpeedCurve;

private:
    static constexpr float Accuracy = 0.001f;

    void ApplyNewValue(float progress) override {
        _target = Clamp01(progress);
        const bool isShown = progress > 0;
        if (!HideWhenMinSize || isShown == Node()->Active())
            return;
        Node()->SetActive(isShown);
        if (isShown)
            Node()->SetSizeDelta(MinSize);
    }
    void Update() override {
        const float distance = std::abs(_target - _progress);
        if (distance <= Accuracy)
            return;
        const float step = Time::Delta() * Lerp(MinSpeed, MaxSpeed, SpeedCurve.Evaluate(distance));
        _progress = distance <= step ? _target : _progress + std::copysign(step, _target - _progress);
        Node()->SetSizeDelta(SizeAt(_progress));
    }

    /// Starts just off its target, so that an empty bar is sized too.
    float _progress = 2 * Accuracy;
    float _target = 0;
};
DESCRIBE(SmoothRectProgressBinding, RectProgressBinding) {
    FIELD(MinSpeed);
    FIELD(MaxSpeed);
    FIELD(SpeedCurve);
}

/// A value that comes while the node is inactive is tweened when it is next active.
class TweenRectProgressBinding final : public SizeProgressBinding {
public:
    float Duration = 0.1f;

private:
    void ApplyNewValue(float progress) override {
        if (TakeFirstValue())
            return Node()->SetSizeDelta(SizeAt(progress));
        _pending = SizeAt(progress);
        TryApply();
    }
    void OnEnable() override { TryApply(); }
    void TryApply() {
        if (!_pending || !IsRunning())
            return;
        _tween.Cancel();
        _tween = CancellationSource::Linked({ActiveToken()});
        Tween::TweenTo(Node()->SizeDelta(), *_pending, Duration, {Node(), &SceneObject::SetSizeDelta},
                       {.OnComplete = {this, [this] { _pending.reset(); }}, .Token = _tween.Token()});
    }

    std::optional<Vector2> _pending;
    CancellationSource _tween;
};
DESCRIBE(TweenRectProgressBinding, SizeProgressBinding) {
    FIELD(Duration);
}

/// Tweens the width alone, and passes later values on to a SoundParamSet beside it.
class BaseTweenProgressBinding : public BaseProgressBinding {
public:
    float MinSize = 0;
    float MaxSize = 0;
    float Duration = 0.1f;
    bool HideWhenMinSize = false;

private:
    static constexpr float ShortestTween = 0.0001f;

    /// A tween has reached its value.
    virtual void OnPreApply() {}
    /// A value has been shown without a tween, for want of a duration.
    virtual void OnPostApply() {}

    void ApplyNewValue(float progress) override {
        if (TakeFirstValue())
            return DisplayProgress(progress);
        _pending = progress;
        TryApply();
        if (_soundParam)
            _soundParam->SetNewValue(progress, MinValue, MaxValue);
    }
    void OnEnable() override { TryApply(); }
    void TryApply() {
        if (!_pending || !Node()->ActiveInHierarchy() || _isDisplaying)
            return;
        const CancellationToken token = _tween.Restart();
        if (Duration <= ShortestTween) {
            DisplayProgress(*std::exchange(_pending, std::nullopt));
            return OnPostApply();
        }
        const float shown = MaxSize == 0 ? 0 : Node()->SizeDelta().x / MaxSize;
        Tween::ToAsync(shown, *_pending, Duration, {this, &BaseTweenProgressBinding::DisplayProgress},
                       {.OnComplete = {this, [this, reached = *_pending] { OnTweenEnded(reached); }}, .Token = token});
    }
    /// A tween runs on while the node is inactive, so a newer value may be waiting.
    void OnTweenEnded(float reached) {
        if (_pending == reached)
            _pending.reset();
        OnPreApply();
        TryApply();
    }
    void DisplayProgress(float progress) {
        const float width = MaxSize * progress;
        Node()->SetSizeDelta({std::max(MinSize, std::min(width, MaxSize)), Node()->SizeDelta().y});
        if (!HideWhenMinSize)
            return;
        _isDisplaying = true;
        Node()->SetActive(width > MinSize);
        _isDisplaying = false;
    }

    OptionalSibling<SoundParamSet> _soundParam{this};
    std::optional<float> _pending;
    CancellationSource _tween;
    /// Keeps a tween that activates the node from starting another.
    bool _isDisplaying = false;
};
DESCRIBE(BaseTweenProgressBinding, BaseProgressBinding) {
    FIELD(MinSize);
    FIELD(MaxSize);
    FIELD(Duration);
    FIELD(HideWhenMinSize);
}

/// The dashboard's bar of the day, with its counting sound.
class TweenDayProgressBinding final : public BaseTweenProgressBinding {
    void OnPreApply() override { SoundEngine::PostEvent(SoundIds::EVENTS::DASHBOARDWINDOW_DAYPROGRESS_START, Node()); }
    void OnPostApply() override { SoundEngine::PostEvent(SoundIds::EVENTS::DASHBOARDWINDOW_DAYPROGRESS_STOP, Node()); }
};
DESCRIBE(TweenDayProgressBinding, BaseTweenProgressBinding) {}

} // namespace
} // namespace TansyBrook
