/*
 * Opens the Mall's window on a press, with a busy flag that spans the whole opening.
 */
#include "liveops/mall/mall_widget.h"

#include <utility>

#include "liveops/mall/mall_window.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(MallWidget, Context) {
    PROPERTY(IsBusy);
    COMMAND(OnClick);
}

Task<> MallWidget::OnClick() {
    if (std::exchange(_isBusy, true))
        co_return;
    // Made after the check, so an ignored press cannot clear the flag of the one still running.
    const Finally idle([this] { _isBusy = false; });
    co_await _windows->GetScreen<MallWindow>()->CreateAndActivateAsync();
}

} // namespace TansyBrook
