/*
 * Runs one flash as a coroutine that fades the canvas group in, holds it and fades it out,
 * recording each phase in _state. Show() reads that state to decide whether a new flash may begin.
 */
#include "painting/effects/vignette_effect.h"

#include "engine/animation/animation.h"
#include "engine/ui/graphics/canvas_group.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(VignetteEffect, Effect) {
    FIELD(ShowDuration);
    FIELD(HideDuration);
    FIELD(VisibilityDuration);
    FIELD(Animation);
}

void VignetteEffect::Show() {
    if (_state == VignetteVisibilityState::Showing || _state == VignetteVisibilityState::Visible)
        return;
    // A flash that is still fading out must stop first, or both would write the alpha. The new one
    // also ends with the effect's active token.
    _flash.Cancel();
    _flash = CancellationSource::Linked({ActiveToken()});
    Flash(_flash.Token());
}

Task<> VignetteEffect::Flash(CancellationToken stop) {
    const Ref<CanvasGroup> group = Node()->GetComponent<CanvasGroup>();
    _state = VignetteVisibilityState::Showing;
    if (Animation)
        Animation->Play();
    // Starts at the time that matches the present alpha, so turning a fade round makes no jump: an
    // alpha of 0.4 with 0.225 seconds starts at 0.09.
    for (float time = group->Alpha() * ShowDuration; time < ShowDuration;) {
        time += Time::Delta();
        group->SetAlpha(time / ShowDuration);
        co_await NextFrame(stop);
    }
    // The last step may overshoot, so the exact end value is set.
    group->SetAlpha(1);

    _state = VignetteVisibilityState::Visible;
    co_await Delay(VisibilityDuration, stop);

    _state = VignetteVisibilityState::Hiding;
    for (float time = 0; time < HideDuration;) {
        time += Time::Delta();
        group->SetAlpha(1 - time / HideDuration);
        co_await NextFrame(stop);
    }
    group->SetAlpha(0);
    _state = VignetteVisibilityState::Hidden;
}

} // namespace TansyBrook
