#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class GameplayEnergyGeneratorController;
class GeneratorController;
class ResourcesController;
class VariablesData;

/// Tests the resources' restrictions again.
class UpdateResourceAvailabilityTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<ResourcesController> _controller;
};

/// Switches the energy generator on. It belongs after the saved state has been restored.
class InitGeneratorTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GeneratorController> _controller;
};

/// The same for gameplay energy.
class InitGameplayEnergyGeneratorTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameplayEnergyGeneratorController> _controller;
};

/// Gives the variables that are absent or empty their defined defaults.
class LoadDefaultVariablesTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<VariablesData> _variablesData;
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
