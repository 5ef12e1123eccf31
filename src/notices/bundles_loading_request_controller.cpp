/*
 * Turns the ids of game points into a download. The entry method catches what Request throws;
 * Request picks the bundles and repeats rounds of confirming and loading, and Download fills a
 * progress window from the loading process. The optional result of Download drives the loop: a
 * value ends it, an empty one starts another round.
 */
#include "notices/bundles_loading_request_controller.h"

#include "catalogue/assets/addressables_utils.h"
#include "catalogue/bundles/preloaded_bundles.h"
#include "core/logging/log.h"
#include "notices/downloading_failed_message_window.h"
#include "notices/meta_notices.h"
#include "notices/paused_notice.h"
#include "runtime/text/format.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

using Result = BundlesLoadingRequestResult;

// The space in the pattern ties the match to the end of the number: "2.0 MB" becomes "2 MB", while
// "1.05 MB" has no ".0 " and stays.
std::string BundlesLoadingRequestController::FormatBytes(int64_t count) {
    return Replace(AddressablesUtils::FormatBytes(count), ".0 ", " ");
}

Task<Result> BundlesLoadingRequestController::PerformInterruptionLoadRequest(std::vector<std::string> pointIds) {
    try {
        co_return co_await Request(pointIds);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // C++ allows no co_await in a catch handler, so the error window is shown after it. Only a
    // caught error gets here.
    const auto window =
        _windows->GetScreen<MessageWindow>(Text("failed.title"), Text("failed.message"), BannerType::Failure);
    window->Activate();
    co_await window->WhileActive();
    co_return Result::Failed;
}

Task<Result> BundlesLoadingRequestController::Request(std::vector<std::string> pointIds) {
    std::vector<std::string> ids;
    for (const auto& bundle : _data->Select([&](const auto& entry) { return entry.CheckInterruption(pointIds); }))
        ids.push_back(bundle->Id);
    if (ids.empty())
        co_return Result::NotNeeded;

    for (;;) {
        // Each round has a new process and a new size, so after a retry the player confirms again,
        // or gets NotNeeded if nothing is left to fetch.
        const Ref<BundlesLoader::LoadingProcess> process = _loader->CreateLoadingProcess(ids);
        co_await process->CalculateSize();
        if (process->ResourcesSize() <= 0)
            co_return Result::NotNeeded;
        if (!co_await Confirm(process->ResourcesSize()))
            co_return Result::Cancelled;
        if (const std::optional<Result> result = co_await Download(process))
            co_return *result;
    }
}

Task<bool> BundlesLoadingRequestController::Confirm(int64_t size) {
    const auto dialog = _windows->GetScreen<DialogWindow>(Text("title"), Format(Text("message"), FormatBytes(size)),
                                                          Text("okbutton"), Text("cancelbutton"));
    co_await dialog->CreateAndActivateAsync();
    co_return co_await dialog->WaitUntilResult();
}

Task<std::optional<Result>> BundlesLoadingRequestController::Download(Ref<BundlesLoader::LoadingProcess> process) {
    const auto progress = _windows->GetScreen<ProgressWindow>(Text("loading"));
    // Runs on every way out, so an exception during the loading does not leave the bar on screen.
    const Finally closeAfterAnError([&] { progress->Destroy(); });
    progress->Activate();
    const Task<> loading = process->Load();
    // Polled each frame instead of awaited, so that the bar can follow; the outcome is then read
    // from the process's status.
    while (!loading.IsCompleted()) {
        co_await NextFrame();
        progress->ProgressProperty->SetValue(process->Progress());
        progress->ProgressBarCaptionProperty->SetValue(process->ProgressCaption());
    }

    std::optional<Result> result;
    if (process->LoadingStatus() == OperationStatus::Succeeded) {
        result = Result::Succeeded;
    } else if (process->LoadingStatus() == OperationStatus::Failed) {
        // Opens while the progress window is still there. It is closable, and closing it without a
        // retry counts as Failed.
        const auto window = _windows->GetScreen<DownloadingFailedMessageWindow>(true);
        const auto answer = co_await window->ActivateAndWaitUntilClosed();
        if (answer != DownloadingFailedMessageWindow::OpenWindowResultType::RetryRequested)
            result = Result::Failed;
    }
    co_await progress->DestroyAsync();
    co_return result;
}

std::string BundlesLoadingRequestController::Text(std::string_view name) const {
    return _localization->Localize(fmt::format("ui.bundlesrequired.{}", name));
}

void InstallNotices(Container& container) {
    container.Bind<BundlesLoadingRequestController>().Transient();
    container.Bind<PausedNotice>();
}

} // namespace TansyBrook
