/*
 * Starts the ads and banners, and gives a placement one chance to show its ad when a picture is
 * unloaded. Arm subscribes to the unloading and waits on a task source that CheckAndShow
 * completes.
 */
#include "level/ad_tasks.h"

#include "core/logging/log.h"
#include "level/core_gameplay_loader.h"
#include "level/lobby_controller.h"
#include "monetisation/ads/ads_controller.h"

namespace TansyBrook {

Task<> InitializeAdTask::RunAsync(Any, ProgressCallback) {
    _ads->Initialize();
    _banners->Initialize();
    _lobby->OnGameLeft.Subscribe(_ads, &IAdsControllerConfigurator::TryPreloadAd);
    return {};
}

Task<> ShowAdOnGameUnloadWorker::Arm() {
    _loader->GameUnloadedEvent.Subscribe(this, &ShowAdOnGameUnloadWorker::CheckAndShow);
    co_await _turn.GetTask();
}

Task<> ShowAdOnGameUnloadWorker::CheckAndShow() {
    // Leaving the event first keeps a later unloading from starting a second turn.
    _loader->GameUnloadedEvent.UnsubscribeAll(this);
    _turn.SetResult();
    try {
        // An empty condition counts as met.
        if ((!_condition || _condition()) && _ads->IsAdAvailable(_placementId, true))
            co_await _ads->ShowAdAsync(_placementId, false);
    } catch (const std::exception& error) {
        // The way back from the picture goes on without the ad.
        Log::Exception(error);
    }
}

} // namespace TansyBrook
