// The steps that choose the language and load texts and atlases.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IAtlasRequestsController;
class ILocalizationLoader;
class ILocalizationService;

/// Selects the language that the player chose, or else the device's.
class RestoreLanguageTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<ILocalizationService> _localization;
};

/// A failure is logged, and the game goes on with the texts it has.
class LoadLocalizationTask final : public AsyncInitializationTask {
public:
    explicit LoadLocalizationTask(Ref<ILocalizationLoader> loader) : _loader(std::move(loader)) {}
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<ILocalizationService> _localization;
    Ref<ILocalizationLoader> _loader;
};

/// Holds an atlas for the rest of the run. A failure is logged.
class LoadAtlasTask final : public AsyncInitializationTask, public INamedTask {
public:
    explicit LoadAtlasTask(std::string atlasName) : _atlasName(std::move(atlasName)) {}
    std::string Name() const override { return "Load atlas '" + _atlasName + "'"; }
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IAtlasRequestsController> _atlases;
    std::string _atlasName;
};

} // namespace TansyBrook
