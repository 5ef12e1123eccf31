#pragma once

#include "ui/messages/message_windows.h"

namespace TansyBrook {

class ILocalizationService;

/// Says that content could not be downloaded, and offers to try again.
class DownloadingFailedMessageWindow final : public CustomWindow {
public:
    enum class OpenWindowResultType { Closed, RetryRequested };

    explicit DownloadingFailedMessageWindow(bool isClosable);

    Task<OpenWindowResultType> ActivateAndWaitUntilClosed();
    /// Ends when retry is pressed or the window is disposed, whichever is first.
    Task<OpenWindowResultType> UntilClosed() { return _result.GetTask(); }
    void Dispose() override;

private:
    void Setup() override;
    void OnRetryClick();

    Inject<ILocalizationService> _localization;
    TaskSource<OpenWindowResultType> _result;
};

} // namespace TansyBrook
