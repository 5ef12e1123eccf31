/*
 * Slides and recolours a switch to match its toggle. Enabling takes over the toggle's present
 * state at once and then subscribes, so later changes are animated; disabling unsubscribes. Both
 * cases go through SetActive, which builds the same sequence and differs only in whether it is
 * completed immediately.
 */
#include "ui/buttons/slide_toggle_tweener.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SlideToggleTweener, Component) {
    FIELD(Toggle);
    FIELD(TweenDuration);
    FIELD(SwitcherRoot);
    FIELD(SwitcherIcon);
    FIELD(ActiveBack);
    FIELD(DisabledBack);
    FIELD(ActivePosition);
    FIELD(DisabledPosition);
    FIELD(SwitcherActiveColor);
    FIELD(SwitcherDisabledColor);
}

void SlideToggleTweener::Validate() const {
    if (!Toggle || !SwitcherRoot || !SwitcherIcon || !ActiveBack || !DisabledBack)
        throw std::logic_error("Toggle, SwitcherRoot, SwitcherIcon, ActiveBack and DisabledBack must all be set");
}

void SlideToggleTweener::OnEnable() {
    // Changes made while this was disabled were not heard, so the state is read afresh.
    SetActive(Toggle->IsOn(), true);
    Toggle->ValueChanged.Subscribe(this, [this](bool on) { SetActive(on, false); });
}

void SlideToggleTweener::OnDisable() {
    if (Toggle)
        Toggle->ValueChanged.UnsubscribeAll(this);
}

void SlideToggleTweener::SetActive(bool active, bool immediate) {
    // A quick second switch stops the running slide, so that two sequences do not pull the same
    // parts in opposite directions.
    _animationSequence.Kill();
    _animationSequence =
        Sequence(this)
            .Append(Tweens::MoveAnchored(SwitcherRoot, active ? ActivePosition : DisabledPosition, TweenDuration))
            .Join(Tweens::Fade(Ref(ActiveBack), active ? 1 : 0, TweenDuration))
            .Join(Tweens::Fade(Ref(DisabledBack), active ? 0 : 1, TweenDuration))
            .Join(Tweens::Recolor(SwitcherIcon, active ? SwitcherActiveColor : SwitcherDisabledColor, TweenDuration))
            .SetUnscaled();
    // Jumping to the end of the sequence keeps the end values in one place for both cases.
    if (immediate)
        _animationSequence.Complete();
}

} // namespace TansyBrook
