#include "persistence/steps/persistence_steps.h"

#include "catalogue/pictures/playing_level_data.h"
#include "defs/config_deserializer.h"
#include "launch/loading_screen.h"
#include "model/player/player_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "persistence/file_state_saver.h"
#include "persistence/game_state_controller.h"
#include "persistence/game_state_serializer.h"
#include "persistence/steps/halt.h"
#include "rewards/reward_window.h"
#include "services/advertising/advertising_id.h"
#include "services/app_args/app_args.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> OverrideLocalStateTask::RunAsync(Any, ProgressCallback) {
    const std::string fileName = AppArgs::Get("--statePath").value_or("");
    if (fileName.empty())
        co_return;
    if (const std::optional<std::string> state = FileStateSaver(fileName).Load())
        _controller->OverrideLocalState(*state);
}

Task<> RestoreStateTask::RunAsync(Any, ProgressCallback) {
    _controller->SetIdfa(co_await _advertisingId->GetAdvertisingIdAsync());
    // TODO(leagues): SetSocialId with the user id of ISocialServiceController.
    try {
        co_await _controller->RestoreLastState();
        // TODO(quests/progress): when a state was restored and it has a completed quest, Intro::SetViewed(true).
        co_return;
    } catch (const StateFromFutureException&) {
        // Handled below, since a handler cannot wait.
    } catch (const std::exception& error) {
        Console::Exception(error);
        _controller->SetAsideUnreadableState();
        co_return;
    }
    co_await HaltForUpdate(_windows);
}

Task<> CreateLocalStateIfNotExistsTask::RunAsync(Any, ProgressCallback) {
    if (_controller->CheckLocalStateExists())
        co_return;
    const Finally restore([this, wasEnabled = _controller->IsEnabled()] { _controller->SetEnabled(wasEnabled); });
    _controller->SetEnabled(true);
    _controller->Save(false, _reason);
}

Task<> LoadAdvertisementIdTask::RunAsync(Any, ProgressCallback) {
    _player->AdvertisingId = co_await _advertisingId->GetAdvertisingIdAsync();
}

Task<> ApplyRemoteRewardsTask::RunAsync(Any, ProgressCallback) {
    const std::optional<std::string> gift = _controller->GetPatches();
    if (_controller->GetStatus() != StateSaverStatus::Regular || !gift)
        co_return;
    try {
        if (_controller->ArePatchesApplied())
            co_await _controller->ConfirmPatches();
        else
            co_await Present(*gift);
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
}

Task<> ApplyRemoteRewardsTask::Present(std::string gift) {
    const auto reward = ConfigDeserializer::Deserialize<Ref<RewardDef>>(gift);
    const auto window = _windows->GetScreen<RewardWindow>("MediumGift", RewardDefUtils::Unpack(reward));
    co_await _loadingScreen->SetStateSafeAsync(LoadingScreenState::Hidden);
    window->Activate();

    _rewards->Apply(reward, {EnumName(ResourceChangeReason::ApplyingPatch), ""});
    // On disk before the server is told to forget it.
    _controller->Save(false);
    _controller->MarkPatchesApplied();
    co_await _controller->ConfirmPatches();
    co_await window->WhileActive();
}

Task<> SaveGameOnLevelEndTask::RunAsync(Any args, ProgressCallback) {
    if (const auto playing = args.AsObject().As<PlayingLevelData>())
        _controller->Save(playing->Result && playing->Result->IsCompleted);
    co_return;
}

} // namespace TansyBrook
