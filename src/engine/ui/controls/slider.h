#pragma once

#include "engine/ui/controls/selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in a range, set by pressing or dragging along a track. Without interaction it is a progress bar.
class Slider : public Selectable, public IPotentialDragHandler, public IDragHandler {
public:
    float Value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { Change(_value, value); }
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, Value()); }
    void SetNormalizedValue(float share) { SetValue(Lerp(_minValue, _maxValue, share)); }
    float MinValue() const { return _minValue; }
    void SetMinValue(float value) { Change(_minValue, value); }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { Change(_maxValue, value); }

    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPotentialDrag(const Ref<PointerEventData>& event) override { event->UseDragThreshold = !CanInteract(); }
    void OnDrag(const Ref<PointerEventData>& event) override;
    bool WantsDrag(const PointerEventData&) const override { return CanInteract(); }

    Event<float> ValueChanged;
    /// Stretched over its parent up to the value; a filled Image gets its amount instead.
    Weak<SceneObject> Fill;
    /// Moved along its parent, which is then the track.
    Weak<SceneObject> Handle;
    SliderDirection Direction = SliderDirection::LeftToRight;
    bool WholeNumbers = false;

private:
    void OnEnable() override;
    void Change(float& setting, float value);
    void ShowValue();
    int Axis() const { return Direction >= SliderDirection::BottomToTop ? 1 : 0; }
    bool IsReversed() const {
        return Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    }

    /// As it was given, so that the value and its range can be set in any order.
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
};

} // namespace Engine
