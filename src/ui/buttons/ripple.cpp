/*
 * Draws a ripple by handing the press point to a shader material and animating the image's colour.
 * The button converts the pointer position and calls Activate, and release or disabling calls
 * Deactivate. Both go through TweenColor, which keeps a single tween and starts from the current
 * colour, so a fade can take over a spread halfway.
 */
#include "ui/buttons/ripple.h"

#include "core/scene/scene_object_utils.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

constexpr float SpreadDuration = 0.4f;
constexpr float FadeDuration = 0.1f;
constexpr Color Unspread{0, 0, 0, 1};
constexpr Color Spread{1, 0, 0, 1};

} // namespace

DESCRIBE(RippleAnimationEffect, Component) {
    FIELD(Color);
    FIELD(Material);
}

DESCRIBE(RippleAnimatedButton, Component) {
    FIELD(Effect);
}

void RippleAnimationEffect::OnCreate() {
    // A given material is cloned, because Activate writes this effect's colour, point and aspect
    // into it.
    _ownMaterial = Material ? Material->Clone() : New<Engine::Material>(Assets::Current().Load<Shader>("UI/Ripple"));
    _image = Node()->GetOrAddComponent<Image>();
    _image->SetSprite(nullptr);
    _image->SetMaterial(_ownMaterial);
}

void RippleAnimationEffect::OnEnable() {
    _image->SetColor(Unspread);
}

void RippleAnimationEffect::OnDestroy() {
    if (_image && _image->Material()) {
        _image->SetColor(Engine::Color::Clear());
        _image->SetMaterial(nullptr);
    }
}

void RippleAnimationEffect::Activate(Vector3 worldPosition) {
    // The image is tested first, so without one the effect is not marked active. A second press
    // before Deactivate is ignored.
    if (!_image || std::exchange(_isActivated, true))
        return;
    const Rect area = RectTransformUtils::GetWorldRect(*Node());
    const Vector2 size = Node()->Size();
    _ownMaterial->SetColor("_Color", Color);
    // The shader gets the point as a fraction of the area: with x from 100 to 300, a press at 150
    // gives 0.25.
    _ownMaterial->SetVector("_MousePos", {InverseLerp(area.x, area.Max().x, worldPosition.x),
                                          InverseLerp(area.y, area.Max().y, worldPosition.y), 0, 0});
    // A size of 200 by 50 gives 4; a height of zero falls back to 1 instead of dividing.
    _ownMaterial->SetFloat("_Aspect", size.y != 0 ? size.x / size.y : 1);
    // This has to come before the tween, which starts from the colour the image has now.
    _image->SetColor(Unspread);
    TweenColor(Spread, SpreadDuration).SetEase(Ease::OutExpo);
}

void RippleAnimationEffect::Deactivate() {
    // Red is kept, so the ring fades at the width it had reached. The exchange makes a second
    // call, such as disabling after release, do nothing.
    if (std::exchange(_isActivated, false) && _image)
        TweenColor(_image->Color().WithAlpha(0), FadeDuration).SetEase(Ease::Linear);
}

Tweener RippleAnimationEffect::TweenColor(Engine::Color to, float duration) {
    _tween.Kill();
    return _tween = Tweens::Value(_image, _image->Color(), to, duration, &Image::SetColor).SetUnscaled();
}

void RippleAnimatedButton::OnPointerDown(const Ref<PointerEventData>& event) {
    const Vector3 point(event->PressPosition, 0);
    const Weak<Camera>& camera = event->PressRaycast.EventCamera;
    // Without an event camera the screen point itself serves as the world position.
    Effect->Activate(camera ? camera->ScreenToWorldPoint(point) : point);
}

void RippleAnimatedButton::OnDisable() {
    if (Effect)
        Effect->Deactivate();
}

} // namespace TansyBrook
