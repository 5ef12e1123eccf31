/*
 * Turns a card's place across the view into stacking, shift, veil, scale and alpha, and times how
 * cards come and go. The wave's tweens only change _time or _fade and then call onStep. The owner
 * answers by calling Shape for its cards, which multiplies the scale and alpha curves by the
 * wave's progress.
 */
#include "ui/recycled/drum.h"

#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

constexpr float LastPlaceInFront = 0.55f;
constexpr float VanishedScale = 0.3f;

} // namespace

DESCRIBE(InnerOffsetComponent, Component) {
    FIELD(InnerContainer);
}

DESCRIBE(ItemAlphaController, Component) {
    FIELD(Image);
}

DESCRIBE(DrumCurves) {
    FIELD(Scale);
    FIELD(Alpha);
    FIELD(XOffset);
    FIELD(MaskAlpha);
}

void ItemAlphaController::SetAlpha(float alpha) {
    Image->SetAlpha(alpha);
}

void DrumCurves::Arrange(SceneObject& card, float place) const {
    // With places 0.1, 0.5 and 0.9 given in that order, the first two are put last and the third
    // first, so 0.5 ends on top.
    if (place > LastPlaceInFront)
        card.SetAsFirstSibling();
    else
        card.SetAsLastSibling();
    if (const auto inner = card.GetComponent<InnerOffsetComponent>())
        inner->SetOffset(XOffset.Evaluate(place));
    if (const auto mask = card.GetComponent<ItemAlphaController>())
        mask->SetAlpha(MaskAlpha.Evaluate(place));
}

void DrumCurves::SetLook(SceneObject& card, float scale, float alpha) {
    card.SetLocalScale(Vector3(scale));
    card.GetComponent<CanvasGroup>()->SetAlpha(alpha);
}

void DrumWave::Appear(const Ref<Component>& owner, int origin, float delayPerSlot, float reach,
                      std::function<void()> onStep) {
    _origin = origin;
    _delayPerSlot = delayPerSlot;
    _reach = reach;
    _time = _fade = 0;
    onStep();
    // The farthest card starts after delayPerSlot * reach and then needs PopTime: 0.05 and 4 give
    // 0.5 seconds.
    const float length = PopTime + delayPerSlot * reach;
    _tween.Kill();
    _tween = Tweens::Value(owner, 0.0f, 1, length, [this, length, onStep](float progress) {
                 _time = progress < 1 ? progress * length : Over;
                 onStep();
             }).SetEase(Ease::Linear);
}

void DrumWave::Disappear(const Ref<Component>& owner, std::function<void()> onStep) {
    // Killing the tween of Appear freezes _time, so half-grown cards vanish from the size they
    // have.
    _tween.Kill();
    _tween = Tweens::Value(owner, _fade, 1, PopTime, [this, onStep](float fade) {
        _fade = fade;
        onStep();
    });
}

void DrumWave::Shape(SceneObject& card, int slot, const DrumCurves& drum, float place) const {
    // Before a card's turn its age is negative, which clamps to growth 0. Three slots out at 0.05
    // each, a time of 0.3 gives age 0.15 and growth 0.75.
    const float age = _time - _delayPerSlot * std::min<float>(std::abs(slot - _origin), _reach);
    const float growth = AnimationCurve(Ease::OutQuad).Evaluate(Clamp01(age / PopTime));
    drum.Arrange(card, place);
    DrumCurves::SetLook(card, drum.Scale.Evaluate(place) * growth * Lerp(1.0f, VanishedScale, _fade),
                        drum.Alpha.Evaluate(place) * growth * (1 - _fade));
}

} // namespace TansyBrook
