/*
 * Gets the required bundles while the launch screen shows the progress, then sets off a background
 * download. The preload step repeats whole attempts until one succeeds. Each attempt opens a new
 * loading process and copies its progress into fields once a frame, where the progress getters
 * find it. After a failure a window asks the player, and an answer other than retry ends the step
 * with an exception.
 */
#include "app/steps/bundle_steps.h"

#include <fmt/format.h>

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "catalogue/bundles/bundles_loader.h"
#include "core/logging/log.h"
#include "engine/host/system_info.h"
#include "notices/downloading_failed_message_window.h"
#include "runtime/tasks/time.h"
#include "services/localization/localization_service.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

constexpr int64_t Megabyte = 1 << 20;

} // namespace

Task<> BundlesPreloadTask::RunAsync(Any, ProgressCallback onProgressChanged) {
    using namespace FunnelShortcuts;
    _funnel->SendOnboarding(Onboarding::BundlesLoadingStart, OnboardingTimer::BundlesLoadingStart_2,
                            FtueNewMeta::BundlesLoadingStart_3);
    _isLoading = true;
    const double start = Time::SinceStartup();
    for (bool isLoaded = false; !isLoaded;)
        isLoaded = co_await TryLoadBundles(onProgressChanged);
    // Covers all attempts, including the time that the failure window stood open. A start of 2.5
    // seconds is sent as 2500.
    const auto milliseconds = static_cast<int64_t>((Time::SinceStartup() - start) * 1000);
    _funnel->SendOnboarding(Onboarding::BundlesLoadingEnd, OnboardingTimer::BundlesLoadingEnd_2,
                            FtueNewMeta::BundlesLoadingEnd_3, {},
                            {EventParameter::Optional("duration", milliseconds, "unknown")});
    _isLoading = false;
}

std::string BundlesPreloadTask::AdditionalCaption() const {
    return _isLoading ? _localization->Localize("ui.launchscreen.loadingbundles") : "";
}

Task<bool> BundlesPreloadTask::TryLoadBundles(ProgressCallback onProgressChanged) {
    const Ref<BundlesLoader::LoadingProcess> process = _loader->LoadRequired(true);
    // The size has to be worked out before ResourcesSize is read for the log below.
    co_await process->CalculateSize();
    // The needed size is rounded up to whole megabytes: 0 bytes give 0, 1 byte gives 1, and
    // 1048577 bytes give 2.
    Log::Trace(fmt::format("Space info. Needed: {} Mb, Available: {} Mb.",
                           (process->ResourcesSize() + Megabyte - 1) / Megabyte, SystemInfo::FreeStorageMegabytes()));

    // Kept and not awaited yet, so that the loop can report progress while it runs.
    const Task<> loading = process->Load();
    while (!loading.IsCompleted()) {
        _progress = process->Progress();
        _progressCaption = process->ProgressCaption();
        onProgressChanged(_progress);
        co_await NextFrame();
    }
    // The task has already completed, so this does not wait; it lets an exception from the loading
    // reach the caller. An ordinary failure is told by the status instead.
    co_await loading;
    if (process->LoadingStatus() != OperationStatus::Failed)
        co_return true;

    const auto window = _windows->GetScreen<DownloadingFailedMessageWindow>(false);
    const auto answer = co_await window->ActivateAndWaitUntilClosed();
    if (answer != DownloadingFailedMessageWindow::OpenWindowResultType::RetryRequested)
        throw std::logic_error("Loading must be restarted. Closing DownloadingFailedMessageWindow is not supported.");
    co_return false;
}

Task<> StartBundlesBackgroundPreloadTask::RunAsync(Any, ProgressCallback) {
    _loader->LoadRequiredInBackground();
    co_return;
}

} // namespace TansyBrook
