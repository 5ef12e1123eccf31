#pragma once

#include <functional>
#include <limits>

#include "engine/animation/animation_curve.h"
#include "engine/animation/tweener.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Graphic;
}

namespace TansyBrook {

/// Lets a carousel shift what a card shows sideways, without moving the card.
class InnerOffsetComponent final : public Component {
public:
    void SetOffset(float x) { InnerContainer->SetAnchoredPosition({x, 0}); }

    Weak<SceneObject> InnerContainer;
};

/// Lets a carousel veil a card.
class ItemAlphaController final : public Component {
public:
    void SetAlpha(float alpha);

    Weak<Graphic> Image;
};

/// Makes a row of cards look as if they sat on a drum. The curves take a card's place in the view: 0 at its left edge,
/// 0.5 in the middle and 1 at its right edge.
struct DrumCurves {
    /// Stacks, shifts and veils a card. Given the cards from left to right, it leaves the middle one on top.
    void Arrange(SceneObject& card, float place) const;
    /// The card needs a CanvasGroup.
    static void SetLook(SceneObject& card, float scale, float alpha);

    AnimationCurve Scale = AnimationCurve::Constant(1);
    AnimationCurve Alpha = AnimationCurve::Constant(1);
    AnimationCurve XOffset = AnimationCurve::Constant(0);
    AnimationCurve MaskAlpha = AnimationCurve::Constant(0);
};

/// How the cards of a drum come and go. `onStep` asks the owner to shape its cards again.
class DrumWave {
public:
    /// What one card takes to appear, and all of them to disappear.
    static constexpr float PopTime = 0.3f;

    /// Each card comes `delayPerSlot` later than its neighbour on the side of `origin`, up to `reach` slots away.
    void Appear(const Ref<Component>& owner, int origin, float delayPerSlot, float reach, std::function<void()> onStep);
    void Disappear(const Ref<Component>& owner, std::function<void()> onStep);
    /// Gives a card the drum's look for its place, as far as it has appeared.
    void Shape(SceneObject& card, int slot, const DrumCurves& drum, float place) const;

private:
    static constexpr float Over = std::numeric_limits<float>::max();

    Tweener _tween;
    int _origin = 0;
    float _delayPerSlot = 0;
    float _reach = 0;
    float _time = Over;
    /// From 0 to 1 as the cards disappear.
    float _fade = 0;
};

} // namespace TansyBrook
