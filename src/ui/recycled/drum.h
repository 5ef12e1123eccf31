#pragma once

#include "engine/animation/animation_curve.h"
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

} // namespace TansyBrook
