#pragma once

#include "core/queues/async_initialization_task.h"
#include "core/version.h"
#include "defs/records/reward_def.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class IGameStateController;
class IWindowsService;
class PlayerData;
class RewardsController;
class WindowManager;
struct VersionInfoDef;

/// At the first start after an update, shows the newest entry of the changelog over the launch screen and pays the
/// rewards of all that the player has missed. A failure is logged and never fails the start-up.
class UpdateStatePlayedVersionAndTryDisplayVersionInfo final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;
    /// The letter, the entry, and then the rewards as a gift.
    Task<> DisplayChangelog(Ref<VersionInfoDef> versionInfo, RewardList rewards);

private:
    Task<> ShowEntriesBetween(Version last, Version app);
    void MarkSeen();

    Inject<PlayerData> _playerData;
    Inject<GameDef> _gameDef;
    Inject<IWindowsService> _windows;
    Inject<WindowManager> _windowManager;
    Inject<RewardsController> _rewardsController;
    Inject<IGameStateController> _gameState;
};

} // namespace TansyBrook
