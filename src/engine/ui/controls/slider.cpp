/*
 * Turns a press or drag along a track into a value, and shows that value through the anchors of a
 * fill and a handle. The value is stored as given, and Value rounds and limits it on each read.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

void AnchorAlong(SceneObject& node, int axis, float from, float to) {
    Vector2 min = node.AnchorMin();
    Vector2 max = node.AnchorMax();
    min[axis] = std::min(from, to);
    max[axis] = std::max(from, to);
    node.SetAnchors(min, max);
}

} // namespace

DESCRIBE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

DESCRIBE(Slider, Selectable) {
    ACCESSOR(MinValue);
    ACCESSOR(MaxValue);
    ACCESSOR(Value);
    FIELD(Fill);
    FIELD(Handle);
    FIELD(Direction);
    FIELD(WholeNumbers);
}

float Slider::Value() const {
    // Rounding comes before the limits, so with a maximum of 3.7 a whole-number slider can still
    // give 3.7. While the minimum is above the maximum, the minimum wins.
    return std::max(_minValue, std::min(WholeNumbers ? std::nearbyint(_value) : _value, _maxValue));
}

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compares what Value gives, not what is stored: going from 1 to 5 with a maximum of 1 raises
    // nothing.
    if (Value() != before)
        ValueChanged.Raise(Value());
}

void Slider::OnPointerDown(const Ref<PointerEventData>& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const Ref<PointerEventData>& event) {
    // The parent is measured because the handle and the fill themselves move with the value.
    const SceneObject& track = Handle ? *Handle->Parent() : Fill ? *Fill->Parent() : *Node();
    const std::optional<Vector2> point = ScreenToLocalPoint(track, event->Position);
    if (!point || !CanInteract())
        return;
    const float share = InverseLerp(track.LocalRect().Min()[Axis()], track.LocalRect().Max()[Axis()], (*point)[Axis()]);
    SetNormalizedValue(IsReversed() ? 1 - share : share);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::Change(float& setting, float value) {
    setting = value;
    if (IsRunning())
        ShowValue();
}

void Slider::ShowValue() {
    const float place = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (Handle)
        AnchorAlong(*Handle, Axis(), place, place);
    if (!Fill)
        return;
    if (const auto image = Fill->GetComponent<Image>(); image && image->Type() == ImageType::Filled)
        image->SetFillAmount(NormalizedValue());
    else
        AnchorAlong(*Fill, Axis(), IsReversed() ? 1 : 0, place);
}

} // namespace Engine
