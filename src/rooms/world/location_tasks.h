#pragma once

#include "core/queues/async_initialization_task.h"
#include "level/main_location.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IAnalyticsService;
class IHeroesStage;
class IScenesData;
class WeatherController;
class WorldView;

/// The start-up step that binds the current scene behind the launch screen and sets the afternoon. A failure is
/// logged and the start-up goes on.
class LoadLocationTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<WorldView> _worldView;
    Inject<IScenesData> _scenesData;
    Inject<WeatherController> _weatherController;
};

/// Brings the rooms back after a picture or an adventure.
class LoadMainLocationTask final : public AsyncInitializationTask, public IProgressionTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;
    float Weight() const override { return 1; }
    float Progress() const override { return _progress; }

private:
    Inject<WorldView> _worldView;
    Inject<IAnalyticsService> _analytics;
    OptionalInject<IHeroesStage> _heroes;
    float _progress = 0;
};

/// Puts the rooms away before a picture or an adventure.
class UnloadMainLocationTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<WorldView> _worldView;
    Inject<IAnalyticsService> _analytics;
    OptionalInject<IHeroesStage> _heroes;
};

/// Runs the two tasks above for the painting.
class MainLocation final : public IMainLocation {
public:
    Task<> UnloadAsync() override;
    Task<> LoadAsync() override;
    void ShakeCamera() override;

private:
    Inject<Container> _container;
    Inject<WorldView> _worldView;
};

} // namespace TansyBrook
