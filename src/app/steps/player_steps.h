// The steps that make the player model ready.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameData;
class GdprController;
class IFunnelAnalyticsService;
class ITimeProvider;
class IWindowsService;
class LevelsCollectionData;
class PlayerData;
class ResourcesController;

/// Makes a new player from the definitions. A saved state is restored over it.
class PrepareStartStateTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameData> _gameData;
    Inject<ResourcesController> _resources;
};

/// Lets the definitions' picture mutator act on the collections, those to come included.
class EnableLevelMutatorFeatureTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<LevelsCollectionData> _collections;
};

/// Notes the present as the first launch, unless there was one or the game clock could not be set.
class InitFirstLaunchTimeTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<ITimeProvider> _time;
    Inject<PlayerData> _player;
};

/// Asks for consent when it has not been given. A failure is logged.
class AskGdprTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IWindowsService> _windows;
    Inject<GdprController> _gdpr;
    Inject<IFunnelAnalyticsService> _funnel;
};

} // namespace TansyBrook
