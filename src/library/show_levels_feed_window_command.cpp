/*
 * Opens the library window, or picks what to show a player who lacks a resource. The library is
 * created first and activated second; the shortage command branches on the resource type, to a
 * dialog, the bank or an exception.
 */
#include "library/show_levels_feed_window_command.h"

#include <fmt/format.h>

#include "core/commands/command_executor.h"
#include "library/levels_feed_window.h"
#include "library/no_stars_dialog.h"
#include "monetisation/bank/bank_commands.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_groups.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> ShowLevelsFeedWindowCommand::Execute() {
    // Lives until the coroutine ends, so controls stay locked through both waits and the lock is
    // released even when one of them throws.
    const DisableAllElementsScope lock;
    const Ref<LevelsFeedWindow> window = _windows->GetScreen<LevelsFeedWindow>();
    co_await window->CreateAsync();
    co_await window->SetActiveAsync(true);
}

void ShowNotEnoughResourcesWindowCommand::Execute() {
    switch (_type) {
    case ResourceType::Star: _windows->GetScreen<NoStarsDialog>()->Activate(); return;
    case ResourceType::Gold:
        // The bank refuses to open without a context, so one with no source stands for "not said".
        _commands->Execute<ShowIapWindowCommand>(
            _windows->GetScreenFunc<BankWindow>(New<BankWindow::BankContext>(std::string())));
        return;
    default:
        throw std::out_of_range(
            fmt::format("ShowNotEnoughResourcesWindowCommand has no window for {}", static_cast<int>(_type)));
    }
}

} // namespace TansyBrook
