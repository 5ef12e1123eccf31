/*
 * Fades an object by handing a running value to a tween, which writes it back into the renderers
 * frame by frame. Both showing and hiding pass through SetVisible, which prepares the renderers,
 * ends the fade before and starts a new one from the present value. Dithered fades run through
 * SetProgress, all others through SetAlpha. The alpha to return to is stored before the first
 * fade, and a running number ties each switch-off to its own fade.
 */
#include "view/effects/fade_effect.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "view/effects/material_effectors.h"

namespace TansyBrook {

namespace {

constexpr std::string_view OpacityProperty = "_Opacity";

} // namespace

DESCRIBE(FadeEffect, Component) {
    FIELD(Speed);
    FIELD(Dithered);
    FIELD(DitherDuration);
    FIELD(DisableWhenTransparent);
    FIELD(WholeObject);
    COMMAND(Show);
    COMMAND(Hide);
}

void FadeEffect::Initialize() {
    if (_isInitialized)
        return;
    if (WholeObject) {
        _renderers = RenderersUnder(*Node());
        if (_renderers.empty())
            throw std::logic_error("FadeEffect on '" + Node()->Name() + "' has no renderer to fade.");
        _originalAlpha = 1;
        _isInitialized = true;
        return;
    }
    _renderer = Node()->GetComponent<Renderer>();
    if (!_renderer)
        throw std::logic_error("FadeEffect on '" + Node()->Name() + "' has no renderer to fade.");
    // A dithered fade looks for its renderer again on every call.
    if (IsDithered())
        return;
    // Read once, before any fade has written a colour. Read again halfway through a fade, an alpha
    // of 0.3 would become the full one.
    _originalAlpha = Alpha();
    _isInitialized = true;
}

// The renderer's own colour, else its material's.
Color FadeEffect::CurrentColor() const {
    // After the first SetAlpha the renderer has a colour of its own, so later fades continue from
    // the faded alpha, not from the material's.
    if (_renderer->Values.Colors.contains("_Color"))
        return _renderer->Values.GetColor("_Color");
    const Ref<Material>& material = _renderer->Material;
    return material && material->Colors.contains("_Color") ? material->GetColor("_Color") : Color::White();
}

float FadeEffect::Alpha() const {
    if (WholeObject) {
        // SetAlpha gives all of them the same value, so the first that still exists speaks for the
        // rest.
        for (const Weak<Renderer>& renderer : _renderers)
            if (renderer)
                return renderer->Values.Floats.contains(OpacityProperty) ? renderer->Values.GetFloat(OpacityProperty)
                                                                         : 1;
        return 1;
    }
    return CurrentColor().a;
}

void FadeEffect::SetAlpha(float alpha) {
    if (WholeObject) {
        for (const Weak<Renderer>& renderer : _renderers)
            if (renderer)
                renderer->Values.SetFloat(std::string(OpacityProperty), alpha);
        return;
    }
    _renderer->Values.SetColor("_Color", CurrentColor().WithAlpha(alpha));
}

void FadeEffect::SetProgress(float progress) {
    _renderer->Values.SetFloat("_Progress", progress);
}

void FadeEffect::SetVisible(bool visible) {
    Initialize();
    // Raised before the old tween is completed, so its end callback finds another number. If a
    // hide holds 1 and a show raises the count to 2, the hide no longer switches the object off.
    const int fade = ++_fade;
    _tweener.Complete();
    _tweener = {};
    if (visible) {
        if (DisableWhenTransparent)
            Node()->SetActive(true);
        // A dithered fade takes its full duration from wherever it starts. An alpha fade takes
        // time by the distance left: from 0.25 to 1 at a Speed of 0.5 it lasts 1.5 seconds.
        if (IsDithered())
            _tweener = Tweens::Value(this, _renderer->Values.GetFloat("_Progress"), 0, DitherDuration,
                                     &FadeEffect::SetProgress);
        else
            _tweener = Tweens::Value(this, Alpha(), _originalAlpha, std::abs(_originalAlpha - Alpha()) / Speed,
                                     &FadeEffect::SetAlpha);
        return;
    }
    if (IsDithered())
        _tweener = Tweens::Value(this, _renderer->Values.GetFloat("_Progress"), 1.01f, DitherDuration,
                                 &FadeEffect::SetProgress);
    else
        _tweener = Tweens::Value(this, Alpha(), 0, std::abs(Alpha()) / Speed, &FadeEffect::SetAlpha);
    if (DisableWhenTransparent)
        _tweener.OnComplete(this, [this, fade] {
            if (fade == _fade)
                Node()->SetActive(false);
        });
}

} // namespace TansyBrook
