#include "view/tween.h"

#include "runtime/tasks/time.h"

namespace TansyBrook {

Task<bool> Tween::RunSteps(float duration, CancellationToken token, std::function<bool(float)> step) {
    const double start = Time::UnscaledNow();
    for (double elapsed = 0; elapsed < duration - TimeTolerance; elapsed = Time::UnscaledNow() - start) {
        if (!step(static_cast<float>(elapsed / duration)))
            co_return false;
        co_await NextFrame();
        if (token.IsCancelled())
            co_return false;
    }
    co_return true;
}

} // namespace TansyBrook
