/*
 * Polls one layer of an animator, once a frame, until its state has reached a threshold and no
 * transition is running.
 */
#include "view/animation/animator_utilities.h"

#include "core/logging/log.h"

namespace TansyBrook::AnimatorUtilities {

bool IsPlaying(const Animator& animator, float normalizedTimeThreshold, int layer) {
    return animator.CurrentState(layer).NormalizedTime < normalizedTimeThreshold || animator.IsInTransition(layer);
}

Task<bool> WhilePlaying(Weak<Animator> animator, float normalizedTimeThreshold, int layer, CancellationToken token) {
    bool hasWaited = false;
    try {
        while (IsPlaying(*animator, normalizedTimeThreshold, layer) && !token.IsCancelled()) {
            // Set before the wait, so that an error thrown during it still returns true. A layer
            // that is already done returns false without losing a frame.
            hasWaited = true;
            co_await NextFrame();
        }
    } catch (const std::exception& error) {
        Log::Error(Log::Describe(error), LogMessageImportance::Low);
    }
    co_return hasWaited;
}

} // namespace TansyBrook::AnimatorUtilities
