#pragma once

#include "engine/animation/animator/animator.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace TansyBrook::AnimatorUtilities {

/// The layer's state has not reached the threshold yet, or the layer is in a transition.
bool IsPlaying(const Animator& animator, float normalizedTimeThreshold = 1, int layer = 0);

/// Waits while IsPlaying, or until the token is cancelled, and tells whether it waited at all. It never fails: an
/// error, such as the animator being destroyed, is logged and ends the wait.
Task<bool> WhilePlaying(Weak<Animator> animator, float normalizedTimeThreshold = 1, int layer = 0,
                        CancellationToken token = {});

} // namespace TansyBrook::AnimatorUtilities
