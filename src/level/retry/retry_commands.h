// The way through a failed picture. These commands never fail: an error is logged, and gives the neutral result.
#pragma once

#include "core/commands/command.h"
#include "painting/gameplay/game_retry_result.h"

namespace TansyBrook {

class CommandExecutor;
class CoreMechanicsData;
class HistoryWindowManager;
class IAnalyticsService;
class ICoreGameplayLoader;
class IFunnelAnalyticsService;
class IGameStateController;
class IImagePlacement;
class ITutorials;
class IWindowsService;
class LevelData;
class ResourcesData;
class RewardsController;
class StoryGameModeFactory;
enum class FailScreenStatus;
struct CoreMechanicRetryDef;
struct RuntimeCoreDef;

/// Shows the retry window until the player gives up or goes on, and settles the price. It never gives Gold.
class ShowGameRetryWindowCommand final : public IExecutableAsyncResultCommand<GameRetryResult> {
public:
    explicit ShowGameRetryWindowCommand(Ref<LevelData> level) : _levelData(std::move(level)) {}

    Task<GameRetryResult> Execute() override;

private:
    Task<GameRetryResult> Ask(Ref<CoreMechanicRetryDef> retryDef, bool isTutorial);
    bool TryPay(const CoreMechanicRetryDef& retryDef);
    void ApplyContinueRewards(const CoreMechanicRetryDef& retryDef);
    void Report(FailScreenStatus status, int goldCost = 0);

    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;
    Inject<CoreMechanicsData> _coreMechanicsData;
    Inject<ResourcesData> _resources;
    Inject<RewardsController> _rewardsController;
    Inject<IFunnelAnalyticsService> _funnel;
    Inject<IAnalyticsService> _analytics;
    LazyInject<IGameStateController> _gameStateController;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;
    const Ref<LevelData> _levelData;
};

/// Asks whether to paint a picture that was given up again from the start.
class ShowGameRestartWindowCommand final : public IExecutableAsyncResultCommand<bool> {
public:
    ShowGameRestartWindowCommand(Ref<LevelData> level, Weak<IImagePlacement> imagePlacement)
        : _levelData(std::move(level)), _imagePlacement(std::move(imagePlacement)) {}

    Task<bool> Execute() override;

private:
    Inject<IWindowsService> _windows;
    Inject<StoryGameModeFactory> _storyGameModeFactory;
    const Ref<LevelData> _levelData;
    const Weak<IImagePlacement> _imagePlacement;
    bool _isPlayed = false;
    bool _isRouletteSpinning = false;
};

/// Opens the running picture afresh, behind the curtain.
class ReloadGameCommand final : public IExecutableAsyncCommand {
public:
    explicit ReloadGameCommand(Ref<RuntimeCoreDef> runtimeCoreDef) : _runtimeCoreDef(std::move(runtimeCoreDef)) {}

    Task<> Execute() override;

private:
    Inject<ICoreGameplayLoader> _coreGameplayLoader;
    const Ref<RuntimeCoreDef> _runtimeCoreDef;
};

/// Closes every stacked window.
class DestroyWindowsHistoryCommand final : public IExecutableCommand {
public:
    void Execute() override;

private:
    Inject<HistoryWindowManager> _history;
};

} // namespace TansyBrook
