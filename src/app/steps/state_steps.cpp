#include "app/steps/state_steps.h"

#include "cloud_saves/halt.h"
#include "core/logging/log.h"
#include "defs/config_deserializer.h"
#include "launch/loading_screen.h"
#include "model/quests/quests_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "persistence/game_state_controller.h"
#include "persistence/game_state_serializer.h"
#include "persistence/intro.h"
#include "rewards/reward_window.h"
#include "services/advertising/advertising_id.h"
#include "services/social/social_service_controller.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> RestoreStateTask::RunAsync(Any, ProgressCallback) {
    _controller->SetIdfa(co_await _advertisingId->GetAdvertisingIdAsync());
    // The connected account is the save server's login, so that its progress is found on any device.
    const std::string socialId = _social->GetUserId();
    _controller->SetSocialId(socialId.empty() ? std::nullopt : std::optional(socialId));
    std::optional<std::string> damage;
    try {
        if (co_await _controller->RestoreLastState())
            MarkIntroViewedIfPlayed();
        co_return;
    } catch (const StateFromFutureException&) {
        // Handled below, since a handler cannot wait.
    } catch (const std::exception& error) {
        damage = Log::Describe(error);
    }
    if (damage) {
        try {
            if (co_await _controller->RecoverUnreadableState(*damage))
                MarkIntroViewedIfPlayed();
            co_return;
        } catch (const StateFromFutureException&) {
            // The server's copy is of a newer build: the player goes on from it once the game is updated.
        }
    }
    co_await HaltForUpdate(_windows);
}

void RestoreStateTask::MarkIntroViewedIfPlayed() {
    // A player who has finished a quest has seen the intro, also on a device that never played it.
    if (_quests->CompletedQuests.Count() > 0)
        Intro::SetViewed(true);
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
        Log::Exception(error);
    }
}

Task<> ApplyRemoteRewardsTask::Present(std::string gift) {
    const auto reward = ConfigDeserializer::Deserialize<Ref<RewardDef>>(gift);
    const auto window = _windows->GetScreen<RewardWindow>("MediumGift", RewardDefUtils::Unpack(reward));
    co_await _loadingScreen->SetStateSafeAsync(LoadingScreenState::Hidden);
    window->Activate();

    _rewards->Apply(reward, {EnumName(ResourceChangeReason::ApplyingPatch), ""});
    // Given while still wrapped, the gift shows on the counters only as its icons land once it is unwrapped.
    window->HoldBackCounters();
    // On disk before the server is told to forget it.
    _controller->Save(false);
    _controller->MarkPatchesApplied();
    co_await _controller->ConfirmPatches();
    co_await window->WhileActive();
}

} // namespace TansyBrook
