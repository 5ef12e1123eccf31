/*
 * Writes colours and progress into a renderer's shader values, at once or through tweens.
 * Configure adopts the renderer first, which clears its values, and then writes the starting ones.
 * The other methods go through the renderer stored there, so they need Configure to have run. A
 * tween feeds its values to a setter of the same effect, so animated and immediate changes share
 * the same writes.
 */
#include "view/effects/renderer_effects.h"

#include "engine/animation/tweener.h"
#include "engine/render/renderer.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

void RendererEffect::Adopt(const Ref<Renderer>& renderer) {
    _renderer = renderer;
    renderer->Values = {};
}

DESCRIBE(TweenColorEffect, Component) {}

Ref<TweenColorEffect> TweenColorEffect::Configure(const Ref<Renderer>& renderer, Color startColor) {
    Adopt(renderer);
    SetColor(startColor);
    return this;
}

void TweenColorEffect::SetColor(Color color) {
    // Each step of a tween lands here too, so a tween begun halfway through another starts from
    // the colour reached by then.
    _currentColor = color;
    _renderer->Values.SetColor("_Color", color);
}

void TweenColorEffect::TweenColor(Color target, float duration) {
    Tweens::Value(this, _currentColor, target, duration, &TweenColorEffect::SetColor);
}

DESCRIBE(FillColorEffect, Component) {}

Ref<FillColorEffect> FillColorEffect::Configure(const Ref<Renderer>& renderer, Color startColor, bool needsOverflow) {
    Adopt(renderer);
    SetColor(startColor);
    _needsOverflow = needsOverflow;
    return this;
}

void FillColorEffect::SetColor(Color color, float selected) {
    _currentColor = color;
    SetColors(color, color);
    _renderer->Values.SetFloat("_Progress", 0);
    _renderer->Values.SetFloat("_Selected", selected);
}

void FillColorEffect::TweenColor(Color target, float duration, Vector2 centerUv) {
    // The exchange passes on the old colour and records the target at once, so a tween begun
    // before this one ends starts from this target, not from a blend.
    SetColors(std::exchange(_currentColor, target), target);
    SetProgress(0);
    _renderer->Values.SetVector("_CenterUv", {centerUv, 0, 0});
    Tweens::Value(this, 0.0f, 1, duration, &FillColorEffect::SetProgress);
}

void FillColorEffect::SetFillImmediate(Color color, bool isFilled) {
    SetColors(color, color);
    SetProgress(isFilled ? 1 : 0);
}

void FillColorEffect::SetColors(Color before, Color after) {
    _renderer->Values.SetColor("_Color1", before);
    _renderer->Values.SetColor("_Color2", after);
}

void FillColorEffect::SetProgress(float progress) {
    constexpr float Lag = 0.35f, LagWithOverflow = 0.5f;
    _renderer->Values.SetFloat("_Progress", progress);
    // The offset is -0.35 at progress 0 in both cases. At progress 1 it reaches 0.35 - 0.35 = 0,
    // or 0.5 - 0.35 = 0.15 with overflow.
    _renderer->Values.SetFloat("_OffsetProgress", progress * (_needsOverflow ? LagWithOverflow : Lag) - Lag);
}

DESCRIBE(StrokePaintEffect, Component) {}

Ref<StrokePaintEffect> StrokePaintEffect::Configure(const Ref<Renderer>& renderer, float startProgress) {
    Adopt(renderer);
    SetProgress(startProgress);
    return this;
}

void StrokePaintEffect::SetProgress(float progress) {
    _currentProgress = progress;
    _renderer->Values.SetFloat("_Progress", progress);
}

void StrokePaintEffect::TweenProgress(float progress, float duration, Vector2 centerUv) {
    _renderer->Values.SetVector("_CenterUv", {centerUv, 0, 0});
    Tweens::Value(this, _currentProgress, progress, duration, &StrokePaintEffect::SetProgress);
}

} // namespace TansyBrook
