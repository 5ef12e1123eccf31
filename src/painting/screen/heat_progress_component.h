#pragma once

#include "binding/animated_values.h"
#include "binding/context.h"

namespace TansyBrook {

struct HeatProgressCoreMechanicDef;

/// Turns the heat, a share of the full meter, into what the meter shows. The bar follows a slow rise at once; it
/// catches up with a sudden rise after a pause (the error segment), and a fall leaves a trail that does the same.
class HeatProgressComponent final : public Context {
public:
    explicit HeatProgressComponent(Ref<HeatProgressCoreMechanicDef> def) : _def(std::move(def)) {}

    void SetIsVisible(bool isVisible) { IsVisibleProperty->SetValue(isVisible); }
    /// The index of the band that the heat is in.
    int Status() const { return StatusProperty->GetValue(); }
    float ActualValue() const { return ActualValueProperty->GetValue(); }
    float SmoothValue() const { return SmoothValueProperty->GetValue(); }

    /// Without animation.
    void SetValue(float value);
    /// For every tick.
    void AnimateValue(float value);
    /// Holds the error segment or the trail where it is.
    void SetFreezeError(bool freeze) { _freezeError = freeze; }
    /// Drains the bar from full.
    Task<> CoolOffOnRetry();

    const Ref<Property<bool>> IsVisibleProperty = New<Property<bool>>();
    const Ref<Property<int>> StatusProperty = New<Property<int>>();
    const Ref<Property<float>> ActualValueProperty = New<Property<float>>();
    const Ref<Property<float>> SmoothValueProperty = New<Property<float>>();
    const Ref<Property<float>> DarknedValueProperty = New<Property<float>>();
    const Ref<Property<bool>> DarknedVisibleProperty = New<Property<bool>>();
    const Ref<Property<bool>> ErrorVisibleProperty = New<Property<bool>>();
    const Ref<AnimationTriggerController> AnimStatus = New<AnimationTriggerController>(0.5f);
    const Ref<AnimationTriggerController> AnimError = New<AnimationTriggerController>(0.2f);
    const Ref<AnimationTriggerController> ProgressDecreaseTrigger = New<AnimationTriggerController>(0.1f);

private:
    void StepStatus(float value);
    Task<> SmoothError();
    Task<> SmoothTrail(float valueBeforeFall);
    Task<> CatchUp(Ref<Property<float>> shown, CancellationToken token);

    const Ref<HeatProgressCoreMechanicDef> _def;
    CancellationSource _smoothing;
    bool _isSmoothing = false;
    bool _freezeError = false;
    bool _errorSmoothStarted = false;
    bool _darknedSmoothAwaiting = false;
    bool _darknedSmoothStarted = false;
};

} // namespace TansyBrook
