#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"
#include <string>

namespace TansyBrook {

class IAdsController;
class IAdsControllerConfigurator;
class IBannerAdsControllerConfigurator;
class ICoreGameplayLoader;
class LobbyController;

/// Starts the ads, and has them look for more types to load whenever a picture is left.
class InitializeAdTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IAdsControllerConfigurator> _ads;
    Inject<IBannerAdsControllerConfigurator> _banners;
    Inject<LobbyController> _lobby;
};

/// Shows a placement's ad, if one is available then, behind the curtain of the next unloading of a picture.
class ShowAdOnGameUnloadWorker final : public virtual Object {
public:
    explicit ShowAdOnGameUnloadWorker(std::string placementId, Callback<bool()> condition = {})
        : _placementId(std::move(placementId)), _condition(std::move(condition)) {}

    /// Keeps the worker alive until it has had its one turn.
    Task<> Arm();
    Task<> CheckAndShow();

private:
    Inject<IAdsController> _ads;
    Inject<ICoreGameplayLoader> _loader;
    std::string _placementId;
    Callback<bool()> _condition;
    TaskSource<> _turn;
};

} // namespace TansyBrook
