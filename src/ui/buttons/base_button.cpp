/*
 * Turns pointer events into press and release animations. BaseButton decides whether a press may
 * show and remembers that it did, and derived classes supply the two animations. The flag pairs
 * them, so a shown press is released once, by pointer up or by disabling.
 */
#include "ui/buttons/base_button.h"

#include "engine/animation/tweens.h"
#include "engine/ui/graphics/canvas_group.h"
#include "runtime/types/describe.h"
#include "ui/elements/lockable.h"

namespace TansyBrook {
namespace {

constexpr float DownScale = 0.93f;
constexpr float DownDuration = 0.05f;
constexpr float UpScale = 1.1f;
constexpr float UpDuration = 0.1f;

} // namespace

DESCRIBE(BaseButton, Component) {}

DESCRIBE(DefaultAnimatedButton, BaseButton) {
    FIELD(HoldPressedState);
}

void BaseButton::OnPointerDown(const Ref<PointerEventData>&) {
    if (!CanInteract())
        return;
    _showsPress = true;
    ShowPress();
}

void BaseButton::OnPointerUp(const Ref<PointerEventData>& event) {
    // A button locked while held still gets its release, and one unlocked while held gets a
    // release without a press.
    if (std::exchange(_showsPress, false) || CanInteract())
        ShowRelease(event->Dragging);
}

void BaseButton::OnDisable() {
    // Disabling while held ends the press as if it had been dragged away.
    if (std::exchange(_showsPress, false))
        ShowRelease(true);
}

bool BaseButton::CanInteract() const {
    const auto lockable = Node()->GetComponent<ILockable>();
    return CanvasGroup::AllowsInteraction(*Node()) && !(lockable && lockable->IsLocked());
}

void DefaultAnimatedButton::ShowPress() {
    Tweens::KillAll(this);
    Tweens::Scale(Node(), DownScale, DownDuration).SetUnscaled().OnComplete(this, [this] { _isPressed = true; });
}

void DefaultAnimatedButton::ShowRelease(bool) {
    _isPressed = false;
    // This also stops an unfinished press, whose completion would otherwise set _isPressed after
    // the release.
    Tweens::KillAll(Node());
    // Grows to 1.1 in 0.07 s, then settles at 1 in 0.03 s.
    Sequence(this)
        .Append(Tweens::Scale(Node(), UpScale, 0.7f * UpDuration))
        .Append(Tweens::Scale(Node(), 1.0f, 0.3f * UpDuration))
        .SetUnscaled();
}

void DefaultAnimatedButton::LateUpdate() {
    if (_isPressed && HoldPressedState)
        Node()->SetLocalScale(Vector3(DownScale));
}

} // namespace TansyBrook
