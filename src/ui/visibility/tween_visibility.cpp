/*
 * Moves an object between its shown pose and a hidden one, and fades it alongside. A request
 * passes through the lock, then SetVisibleInternal, which subclasses may extend, and
 * SetVisibleAndActive, which announces the change and starts the tweens; the end of the slide
 * reports the final state. The shown pose is captured once, before the first change moves
 * anything. Subclasses choose where a slide starts and ends.
 */
#include "ui/visibility/tween_visibility.h"

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(VisibilityLockType, None, AlwaysVisible, AlwaysHidden);

DESCRIBE(TweenVisibilityComponent, GradualVisibilityComponent) {
    FIELD(HiddenOffset);
    FIELD(HiddenAlpha);
    FIELD(Duration);
    FIELD(HideOnStart);
    FIELD(Easing);
    PROPERTY(VisibilityLock);
}

void TweenVisibilityComponent::SetVisible(bool isVisible, bool immediately) {
    // Comes before the wish is stored, because HideOnStart makes a nested call that stores false;
    // the caller's own wish must win.
    OnCreate();
    _wantedVisibility = isVisible;
    SetVisibleInternal(ModifyLockedVisibility(isVisible), immediately);
}

void TweenVisibilityComponent::SetVisibilityLock(VisibilityLockType visibilityLock, bool immediate) {
    // Runs before the lock is set, so that the initial state is not yet subject to it.
    OnCreate();
    _lock = visibilityLock;
    SetVisible(_wantedVisibility, immediate);
}

Ref<SceneObject> TweenVisibilityComponent::ActivationRoot() const {
    return Node();
}

Vector2 TweenVisibilityComponent::CalculateTargetPosition(bool isVisible) const {
    return isVisible ? _shownPosition : _shownPosition + HiddenOffset;
}

// Starting from the current place lets a change that reverses halfway turn round without a jump.
Vector2 TweenVisibilityComponent::CalculateStartPosition(bool) const {
    return Node()->AnchoredPosition();
}

void TweenVisibilityComponent::SetVisibleAndActive(bool isVisible, bool immediate, bool useRootActivity) {
    const Ref<SceneObject> root = useRootActivity ? ActivationRoot() : nullptr;
    if (isVisible && root)
        root->SetActive(true);
    // A handler of the state event may have started a newer change, whose tweens must not be
    // replaced by this one.
    if (!BeginChange(isVisible))
        return;

    // A killed slide no longer reaches its completion, so it cannot report an outdated end state.
    _moveTweener.Kill();
    const Vector2 target = CalculateTargetPosition(isVisible);
    Node()->SetAnchoredPosition(immediate ? target : CalculateStartPosition(isVisible));
    Fade(isVisible, immediate);
    if (!immediate) {
        // The root is captured weakly, so a running tween does not keep it alive.
        _moveTweener = Tweens::MoveAnchored(Node(), target, Duration)
                           .SetEase(Easing)
                           .OnComplete(this, [this, isVisible, root = Weak(root)] { EndChange(isVisible, root); });
    }
}

void TweenVisibilityComponent::OnCreate() {
    // The flag is set first, as SetVisible below calls back into this method.
    if (std::exchange(_hasCapturedPose, true))
        return;
    _shownPosition = Node()->AnchoredPosition();
    if (const Ref<CanvasGroup> group = Node()->GetComponent<CanvasGroup>()) {
        _shownAlpha = group->Alpha();
        _isInteractable = group->Interactable() && group->BlocksRaycasts();
    }
    // The state begins as Hidden. Without this step, a subclass that ignores requests for the
    // state it is already in would skip the hide below.
    SetState(VisibilityState::Visible);
    if (HideOnStart)
        SetVisible(false, true);
}

bool TweenVisibilityComponent::ModifyLockedVisibility(bool isVisible) const {
    // Under a lock the argument is ignored: AlwaysHidden turns even true into false.
    return _lock == VisibilityLockType::None ? isVisible : _lock == VisibilityLockType::AlwaysVisible;
}

void TweenVisibilityComponent::Fade(bool isVisible, bool immediate) {
    _alphaTweener.Kill();
    const Weak<CanvasGroup> group = Node()->GetComponent<CanvasGroup>();
    if (!group)
        return;
    const auto allowTaps = [group](bool allowed) {
        group->SetInteractable(allowed);
        group->SetBlocksRaycasts(allowed);
    };
    // Coming back, it takes taps from the start, as the player sees it there: left to the end of the fade, a tap on
    // it meanwhile would go through to the world behind. Going, it takes none from the start, so that it never covers
    // what comes in its place, as a cutscene's skip button.
    allowTaps(isVisible && _isInteractable);
    // A show returns to the alpha of the template: a group designed at 0.8 fades back to 0.8, not
    // 1.
    const float alpha = isVisible ? _shownAlpha : HiddenAlpha;
    if (immediate)
        group->SetAlpha(alpha);
    else
        _alphaTweener = Tweens::Fade(group, alpha, Duration);
}

DESCRIBE(DoubleTweenVisibilityComponent, TweenVisibilityComponent) {
    FIELD(HideOffset);
}

Vector2 DoubleTweenVisibilityComponent::CalculateTargetPosition(bool isVisible) const {
    return isVisible ? ShownPosition() : ShownPosition() + HideOffset;
}

// The start ignores the current place. With a shown x of 0, HiddenOffset -100 and HideOffset 100,
// a show runs from -100 to 0 and a hide from 0 to 100.
Vector2 DoubleTweenVisibilityComponent::CalculateStartPosition(bool isVisible) const {
    return isVisible ? ShownPosition() + HiddenOffset : ShownPosition();
}

} // namespace TansyBrook
