#include "leagues/ui/notify_league_change_task.h"

#include <fmt/format.h>

#include "defs/leagues/leagues_def.h"
#include "leagues/leagues_controller.h"
#include "leagues/ui/leagues_info_windows.h"
#include "leagues/ui/leagues_leaderboard_window.h"
#include "model/leagues/leagues_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "persistence/game_state_controller.h"
#include "rewards/reward_window.h"
#include "runtime/types/registry.h"
#include "services/localization/localization_service.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> NotifyLeagueChangeTask::RunAsync(Any, ProgressCallback) {
    if (!_data->AreLeaguesAvailable() || SeasonResultsData::IsNullOrEmpty(_data->SeasonResultsData))
        co_return;
    const Ref<SeasonResultsData> results = _data->SeasonResultsData;
    const Ref<LeaguePlaceDef> place =
        _data->GetLeagueDef(results->SeasonStartLeagueIdx)->GetPlaceDef(results->Place - 1);
    const RewardList rewards = place ? place->Rewards : RewardList();

    // The results of a season closed by the last answer are on disk before anything is shown, so that a stop while
    // the windows are up finds them again at the next start.
    _stateController->Save(false);

    if (const Ref<LeaguesLeaderboardWindow> board = _windowManager->GetWindow<LeaguesLeaderboardWindow>())
        board->UpdateData();

    const Ref<LeagueSeasonEndWindow> seasonEnd = _windowsService->GetScreen<LeagueSeasonEndWindow>(results);
    seasonEnd->Activate();
    co_await seasonEnd->WhileActive();

    if (!rewards.empty()) {
        const std::string message =
            fmt::format(fmt::runtime(_localization->Localize(PlaceRewardMessageFormatKey)), results->Place);
        const Ref<RewardWindow> window =
            _windowsService->GetScreen<RewardWindow>(place->RewardIcon, RewardDefUtils::Unpack(rewards), message);
        // Paid as the gift is unwrapped, so that its icons raise the counters to what there is; until then a stop
        // shows the windows again.
        window->IsUnpackedProperty->OnChange.Subscribe(
            window, [task = Weak(this), gift = Weak(window), results, rewards] {
                if (task && gift && gift->IsUnpackedProperty->GetValue() && task->Pay(results, rewards))
                    gift->HoldBackCounters();
            });
        window->Activate();
        co_await window->UntilDestroyed();
    }

    // A gift that goes still wrapped pays now.
    Pay(results, rewards);
}

bool NotifyLeagueChangeTask::Pay(const Ref<SeasonResultsData>& results, const RewardList& rewards) {
    // Paid with the results forgotten and saved in one go, so that the reward is never paid twice.
    if (_data->SeasonResultsData != results)
        return false;
    if (!rewards.empty())
        _rewardsController->Apply(rewards, {EnumName(ResourceChangeReason::LeaguesSeasonEnd), ""});
    _data->SeasonResultsData = nullptr;
    _stateController->Save(false);
    return true;
}

} // namespace TansyBrook
