#include "view/tween.h"

#include "engine/animation/tweener.h"
#include "runtime/tasks/time.h"

namespace TansyBrook {

namespace {

/// What the frame steps of one run share with the task that awaits them.
struct StepsState {
    Tweener Driver;
    bool ReachedEnd = false;
    std::exception_ptr Failure;
};

/// Owns the driver, so that the driver ends with the task and not with anything the steps touch.
class StepsOwner final : public virtual Object {};

} // namespace

Task<bool> Tween::RunSteps(float duration, CancellationToken token, std::function<bool(float)> step) {
    const double start = Time::UnscaledNow();
    if (duration - TimeTolerance <= 0)
        co_return true;
    if (!step(0))
        co_return false;

    // An endless, unscaled tween drives the later steps once a frame. The progress is read from the real clock, not
    // from the sum of the frames' durations, so that it is exactly the time since the call.
    const Ref<StepsOwner> owner = New<StepsOwner>();
    const auto state = std::make_shared<StepsState>();
    state->Driver = Tweener(owner, 1,
                            [state, start, duration, token, step = std::move(step)](float) {
                                const double now = Time::UnscaledNow();
                                if (now == start) // The frame of the call has had its step.
                                    return;
                                const double elapsed = now - start;
                                if (!token.IsCancelled() && elapsed >= duration - TimeTolerance)
                                    state->ReachedEnd = true;
                                else if (!token.IsCancelled()) {
                                    try {
                                        if (step(static_cast<float>(elapsed / duration)))
                                            return;
                                    } catch (...) {
                                        state->Failure = std::current_exception();
                                    }
                                }
                                state->Driver.Kill();
                            })
                        .SetEase(Ease::Linear)
                        .SetLoops(Tweener::Forever)
                        .SetUnscaled();
    co_await state->Driver;
    if (state->Failure)
        std::rethrow_exception(state->Failure);
    co_return state->ReachedEnd;
}

} // namespace TansyBrook
