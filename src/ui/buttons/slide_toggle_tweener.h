#pragma once

#include "engine/animation/tweens.h"
#include "engine/scene/component.h"

namespace Engine {
class Toggle;
}

namespace TansyBrook {

/// Makes a Toggle look like a switch: the knob slides and changes colour while one background fades into the other.
class SlideToggleTweener final : public Component {
public:
    void SetActive(bool active, bool immediate);
    void Validate() const override;

    Weak<Engine::Toggle> Toggle;
    /// In real seconds.
    float TweenDuration = 0.15f;
    Weak<SceneObject> SwitcherRoot;
    Weak<Graphic> SwitcherIcon;
    Weak<Graphic> ActiveBack;
    Weak<Graphic> DisabledBack;
    Vector2 ActivePosition{0};
    Vector2 DisabledPosition{0};
    Color SwitcherActiveColor{1, 1, 1, 1};
    Color SwitcherDisabledColor{1, 1, 1, 1};

private:
    void OnEnable() override;
    void OnDisable() override;

    Tweener _animationSequence;
};

} // namespace TansyBrook
