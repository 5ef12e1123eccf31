// The start-up steps that fetch bundles.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class BundlesLoader;
class IFunnelAnalyticsService;
class ILocalizationService;
class IWindowsService;

/// Holds start-up until the required bundles are on the device. After a failure the player can only try again.
class BundlesPreloadTask final : public AsyncInitializationTask,
                                 public IProgressionTask,
                                 public IDisplayableProgressionTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

    float Weight() const override { return 60; }
    float Progress() const override { return _progress; }
    std::string ProgressCaption() const override { return _progressCaption; }
    std::string AdditionalCaption() const override;

private:
    /// False when the player asks for another attempt.
    Task<bool> TryLoadBundles(ProgressCallback onProgressChanged);

    Inject<BundlesLoader> _loader;
    Inject<IFunnelAnalyticsService> _funnel;
    Inject<ILocalizationService> _localization;
    Inject<IWindowsService> _windows;
    float _progress = 0;
    std::string _progressCaption;
    bool _isLoading = false;
};

/// Starts fetching the bundles that may be wanted later, and does not wait for them.
class StartBundlesBackgroundPreloadTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<BundlesLoader> _loader;
};

} // namespace TansyBrook
