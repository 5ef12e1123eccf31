// The step that shows how a closed season ended and pays its place.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "defs/records/reward_def.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameStateController;
class ILocalizationService;
class IWindowsService;
class LeaguesController;
class LeaguesData;
class RewardsController;
struct SeasonResultsData;
class WindowManager;

/// Does nothing unless a season closed and its results wait. Then it refreshes an open board, shows the season's end
/// and the place's reward, and as the gift is unwrapped (or goes wrapped) pays the reward, forgets the results and
/// saves, all at once: a stop before shows the windows again at the next run, and nothing is ever paid twice.
class NotifyLeagueChangeTask final : public AsyncInitializationTask {
public:
    static constexpr char PlaceRewardMessageFormatKey[] = "ui.leagues.rewardmessage";

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    /// Pays once, while the results still wait; false when they had been paid.
    bool Pay(const Ref<SeasonResultsData>& results, const RewardList& rewards);

    Inject<LeaguesController> _leagues;
    Inject<LeaguesData> _data;
    Inject<IWindowsService> _windowsService;
    Inject<RewardsController> _rewardsController;
    Inject<GameStateController> _stateController;
    Inject<WindowManager> _windowManager;
    Inject<ILocalizationService> _localization;
};

} // namespace TansyBrook
