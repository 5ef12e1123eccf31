/*
 * Opens the set offer window and keeps the command running until that window is no longer active.
 * Standard exceptions are logged here instead of reaching the caller.
 */
#include "library/levels_set/open_levels_set_command.h"

#include "core/logging/log.h"
#include "library/levels_set/levels_set_offer_window.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> OpenLevelsSetCreationWindowCommand::Execute() {
    try {
        const auto window = _windows->GetScreen<LevelsSetOfferWindow>(_isOpenedAutomatically, _openContext);
        co_await window->CreateActivateAndWaitWhileActive();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
