/*
 * Reports a failed download and turns the way the window ends into a task's result. Retry and
 * disposal both write to the same task source, and a waiting caller gets the first answer.
 */
#include "notices/downloading_failed_message_window.h"

#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE(DownloadingFailedMessageWindow, CustomWindow) {}

// The base gets empty texts because Setup fills them in from the localization service.
DownloadingFailedMessageWindow::DownloadingFailedMessageWindow(bool isClosable)
    : CustomWindow({}, {}, BannerType::Failure) {
    IsClosableProperty->SetValue(isClosable);
}

void DownloadingFailedMessageWindow::Setup() {
    TitleProperty->SetValue(_localization->Localize("ui.downloadingfailedwindow.title"));
    MessageProperty->SetValue(_localization->Localize("ui.downloadingfailedwindow.message"));
    AddButton(_localization->Localize("ui.downloadingfailedwindow.retrybutton"),
              {this, &DownloadingFailedMessageWindow::OnRetryClick});
    CustomWindow::Setup();
}

auto DownloadingFailedMessageWindow::ActivateAndWaitUntilClosed() -> Task<OpenWindowResultType> {
    Activate();
    return UntilClosed();
}

void DownloadingFailedMessageWindow::OnRetryClick() {
    // Must come before Destroy: disposal reports Closed, which would otherwise be the first
    // answer.
    _result.SetResult(OpenWindowResultType::RetryRequested);
    Destroy();
}

void DownloadingFailedMessageWindow::Dispose() {
    CustomWindow::Dispose();
    _result.SetResult(OpenWindowResultType::Closed);
}

} // namespace TansyBrook
