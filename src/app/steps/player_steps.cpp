/*
 * Prepares the player model at start-up and puts the consent question. The steps share nothing
 * with each other directly: what they set lives in the injected objects. All but the consent step
 * finish without waiting.
 */
#include "app/steps/player_steps.h"

#include "app/steps/launch_funnel.h"
#include "catalogue/collections/levels_collection_data.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "model/player/player_data.h"
#include "model/resources/resources_controller.h"
#include "persistence/game_data.h"
#include "settings/consent_windows.h"
#include "settings/gdpr_controller.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> PrepareStartStateTask::RunAsync(Any, ProgressCallback) {
    _gameData->Initialize();
    _resources->Initialize();
    co_return;
}

Task<> EnableLevelMutatorFeatureTask::RunAsync(Any, ProgressCallback) {
    _collections->EnableLevelsMutator();
    co_return;
}

Task<> InitFirstLaunchTimeTask::RunAsync(Any, ProgressCallback) {
    // A value of 0 means that no launch has been noted. While the clock is not synchronized it
    // stays 0, so a later run can still fill it in.
    if (_player->FirstLaunchUtcTime == 0 && _time->IsSynchronized())
        _player->FirstLaunchUtcTime = _time->GetUtcTime();
    co_return;
}

Task<> AskGdprTask::RunAsync(Any, ProgressCallback) {
    try {
        // Should anything but the accept button close the window, the question is put again.
        while (!_gdpr->IsGdprAccepted()) {
            const auto window = _windows->GetScreen<AskGdprWindow>();
            window->Activate();
            SendLaunchFunnel(*_funnel, {FunnelShortcuts::Onboarding::TosWindowShow});
            co_await window->WhileActive();
            // The answer is read only once the window is no longer active. Accepting has to change
            // what IsGdprAccepted returns, as the loop has no other regular way out.
            if (window->IsAccepted()) {
                _gdpr->AcceptGdpr();
                SendLaunchFunnel(*_funnel, {FunnelShortcuts::Onboarding::TosWindowAccept});
            } else {
                co_await window->DestroyAsync();
            }
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
