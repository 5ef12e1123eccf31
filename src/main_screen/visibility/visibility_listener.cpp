/*
 * Gathers steps in a queue made on demand and runs it once all elements are visible and no
 * requests remain. SetMainScreen moves the subscription to the new screen's elements, while
 * waiting steps stay queued.
 */
#include "main_screen/visibility/visibility_listener.h"

#include "main_screen/main_screen.h"

namespace TansyBrook {

void MainScreenElementVisibilityListener::SetMainScreen(const Ref<MainScreen>& mainScreen) {
    if (_elements)
        _elements->VisibilityUpdated.UnsubscribeAll(this);
    _elements = mainScreen->Elements();
    _elements->VisibilityUpdated.Subscribe(this, &MainScreenElementVisibilityListener::OnVisibilityUpdated);
}

InitializationQueue& MainScreenElementVisibilityListener::Queue() {
    if (!_queue)
        _queue = _container->Create<InitializationQueue>(false, "Main Screen All Visible Listeners");
    return *_queue;
}

bool MainScreenElementVisibilityListener::CanRun() const {
    return _elements && _elements->IsAllVisible() && !_elements->HasRequests() && !_isExecuting;
}

Task<> MainScreenElementVisibilityListener::OnVisibilityUpdated() {
    if (!CanRun())
        co_return;
    co_await NextFrame();
    // Visibility may have changed during the frame, or another update may have taken the queue.
    if (!CanRun() || !_queue)
        co_return;
    _isExecuting = true;
    const Finally always([this] { _isExecuting = false; });
    // Detached before it runs, so steps added meanwhile go into a new queue for a later update.
    const Ref<InitializationQueue> queue = std::exchange(_queue, nullptr);
    co_await queue->RunAsync();
}

} // namespace TansyBrook
