/*
 * Steps that connect the saved state with the start of the game and the end of a picture. Each
 * does its work through injected services and ends early or does nothing when its condition isn't
 * met.
 */
#include "persistence/steps/persistence_steps.h"

#include "catalogue/pictures/playing_level_data.h"
#include "model/player/player_data.h"
#include "persistence/file_state_saver.h"
#include "persistence/game_state_controller.h"
#include "services/advertising/advertising_id.h"
#include "services/app_args/app_args.h"

namespace TansyBrook {

Task<> OverrideLocalStateTask::RunAsync(Any, ProgressCallback) {
    const std::string fileName = AppArgs::Get("--statePath").value_or("");
    if (fileName.empty())
        co_return;
    if (const std::optional<std::string> state = FileStateSaver(fileName).Load())
        _controller->OverrideLocalState(*state);
}

Task<> CreateLocalStateIfNotExistsTask::RunAsync(Any, ProgressCallback) {
    if (_controller->CheckLocalStateExists())
        co_return;
    // Saving is switched on for this one save, and the former setting returns when the scope ends,
    // even if Save throws.
    const Finally restore([this, wasEnabled = _controller->IsEnabled()] { _controller->SetEnabled(wasEnabled); });
    _controller->SetEnabled(true);
    _controller->Save(false, _reason);
}

Task<> LoadAdvertisementIdTask::RunAsync(Any, ProgressCallback) {
    _player->AdvertisingId = co_await _advertisingId->GetAdvertisingIdAsync();
}

Task<> SaveGameOnLevelEndTask::RunAsync(Any args, ProgressCallback) {
    // Other arguments save nothing. A picture without a result is saved as not completed.
    if (const auto playing = args.AsObject().As<PlayingLevelData>())
        _controller->Save(playing->Result && playing->Result->IsCompleted);
    co_return;
}

} // namespace TansyBrook
