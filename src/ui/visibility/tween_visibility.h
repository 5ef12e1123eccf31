#pragma once

#include "engine/animation/tweener.h"
#include "ui/visibility/visibility_component.h"

namespace TansyBrook {

enum class VisibilityLockType : uint8_t { None = 0, AlwaysVisible = 1, AlwaysHidden = 2 };

/// Slides its object between its place in the template and an offset, and fades its canvas group if it has one, which
/// takes taps from the start of a show and none from the start of a hide. An immediate change snaps there, but leaves
/// the state at Showing or Hiding and the object active.
class TweenVisibilityComponent : public GradualVisibilityComponent {
public:
    void SetVisible(bool isVisible, bool immediately) final;

    VisibilityLockType VisibilityLock() const { return _lock; }
    /// A lock overrules SetVisible; lifting it returns to the visibility that was last asked for.
    void SetVisibilityLock(VisibilityLockType visibilityLock, bool immediate);

    Vector2 HiddenOffset{0};
    float HiddenAlpha = 0;
    float Duration = 0.25f;
    bool HideOnStart = false;
    /// Of the slide only.
    Ease Easing = DefaultEase;

protected:
    /// What a show activates and a finished hide deactivates.
    virtual Ref<SceneObject> ActivationRoot() const;
    virtual Vector2 CalculateTargetPosition(bool isVisible) const;
    virtual Vector2 CalculateStartPosition(bool isVisible) const;
    /// The lock has been applied to `isVisible`.
    virtual void SetVisibleInternal(bool isVisible, bool immediate) { SetVisibleAndActive(isVisible, immediate, true); }

    void SetVisibleAndActive(bool isVisible, bool immediate, bool useRootActivity);
    /// Keeps a slide that is under way from reporting its end, which a later change has made untrue.
    void StopSlide() { _moveTweener.Kill(); }
    Vector2 ShownPosition() const { return _shownPosition; }

private:
    /// Also run by a change that comes before the object was ever active, which would otherwise spoil the shown pose.
    void OnCreate() final;
    bool ModifyLockedVisibility(bool isVisible) const;
    void Fade(bool isVisible, bool immediate);

    bool _hasCapturedPose = false;
    Vector2 _shownPosition{0};
    float _shownAlpha = 1;
    bool _isInteractable = false;
    bool _wantedVisibility = true;
    VisibilityLockType _lock = VisibilityLockType::None;
    Tweener _moveTweener;
    Tweener _alphaTweener;
};

/// Always enters from HiddenOffset and leaves towards HideOffset.
class DoubleTweenVisibilityComponent final : public TweenVisibilityComponent {
public:
    Vector2 HideOffset{0};

private:
    Vector2 CalculateTargetPosition(bool isVisible) const override;
    Vector2 CalculateStartPosition(bool isVisible) const override;
};

} // namespace TansyBrook
