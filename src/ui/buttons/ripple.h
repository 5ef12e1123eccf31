#pragma once

#include "engine/animation/tweener.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace Engine {
class Image;
class Material;
} // namespace Engine

namespace TansyBrook {

/// A ring of light that spreads over the image on its object. The image's colour carries the animation to the shader:
/// red is how far it has spread, alpha how much of it is left.
class RippleAnimationEffect : public Component {
public:
    bool IsActivated() const { return _isActivated; }
    void Activate(Vector3 worldPosition);
    void Deactivate();

    Engine::Color Color{1, 1, 1, 0.2f};
    /// Copied for this effect; by default the standard ripple.
    Ref<Engine::Material> Material;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    Tweener TweenColor(Engine::Color to, float duration);

    Weak<Image> _image;
    Ref<Engine::Material> _ownMaterial;
    Tweener _tween;
    bool _isActivated = false;
};

/// Starts a ripple where it is pressed and fades it on release.
class RippleAnimatedButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>&) override { Effect->Deactivate(); }

    Weak<RippleAnimationEffect> Effect;

private:
    void OnDisable() override;
};

} // namespace TansyBrook
