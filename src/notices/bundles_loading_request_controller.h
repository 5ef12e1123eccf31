#pragma once

#include "catalogue/bundles/bundles_loader.h"

namespace TansyBrook {

class ILocalizationService;
class IWindowsService;

enum class BundlesLoadingRequestResult { NotNeeded, Cancelled, Succeeded, Failed };

/// Asks the player to download what a point of the game needs, shows the progress, and offers to retry.
class BundlesLoadingRequestController final : public virtual Object {
public:
    /// "0B", "1.5 KB", "2 MB".
    static std::string FormatBytes(int64_t count);

    /// Shows nothing when nothing is missing. It never throws: an error is shown and gives Failed.
    Task<BundlesLoadingRequestResult> PerformInterruptionLoadRequest(std::vector<std::string> pointIds);

private:
    Task<BundlesLoadingRequestResult> Request(std::vector<std::string> pointIds);
    Task<bool> Confirm(int64_t size);
    /// None when the player asks for another attempt.
    Task<std::optional<BundlesLoadingRequestResult>> Download(Ref<BundlesLoader::LoadingProcess> process);
    std::string Text(std::string_view name) const;

    Inject<BundlesLoader> _loader;
    Inject<PreloadedBundlesData> _data;
    Inject<IWindowsService> _windows;
    Inject<ILocalizationService> _localization;
};

/// A new controller for each request.
void InstallNotices(Container& container);

} // namespace TansyBrook
