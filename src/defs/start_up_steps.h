#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AbTestsController;
class GameDef;
class IConfigProvider;
class IRemoteConfigLoader;
class IRemoteConfigProvider;

/// Fetches the remote configuration. A failure is logged, and the game goes on with the defaults.
class LoadRemoteConfigTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IRemoteConfigLoader> _loader;
    Inject<IRemoteConfigProvider> _provider;
};

/// Fills GameDef. A faulty file fails the step: a game on half its definitions would save over good progress.
class LoadDefTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameDef> _gameDef;
    Inject<IConfigProvider> _configProvider;
};

/// Applies the patches that the definitions list, in order, up to one that fails.
class ApplyPatchesTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameDef> _gameDef;
};

/// Decides and applies the A/B tests. It runs after the save is restored and before features read their tuning.
class UpdateAbTestsTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<AbTestsController> _controller;
};

} // namespace TansyBrook
