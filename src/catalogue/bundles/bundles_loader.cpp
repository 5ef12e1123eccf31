/*
 * Picks bundle definitions by a test, wraps them in a group and drives the group through ordered
 * stages. A LoadingProcess remembers its stage, so callers can ask for any stage in any order and
 * share one download.
 */
#include "catalogue/bundles/bundles_loader.h"

#include "catalogue/assets/addressables_utils.h"
#include "catalogue/bundles/bundle_loading_process.h"
#include "catalogue/bundles/preloaded_bundles.h"
#include "runtime/types/container.h"

namespace TansyBrook {

Task<> BundlesLoader::LoadingProcess::RunUntilAsync(LoadingStep step) {
    // The size comes first even when a later stage is asked for, as Progress divides by it.
    if (step >= LoadingStep::SizeCalculated && _step < LoadingStep::SizeCalculated) {
        _size = _group->CalculateSizeToDownload();
        _step = LoadingStep::SizeCalculated;
    }
    // A caller that comes during the download skips this and awaits the same `_loading` below.
    // Asking only for Loading starts the download without waiting for it.
    if (step >= LoadingStep::Loading && _step < LoadingStep::Loading)
        _loading = RunLoading();
    if (step >= LoadingStep::Finished)
        co_await _loading;
}

Task<> BundlesLoader::LoadingProcess::RunLoading() {
    // Set before the first wait, so that no second call starts another download.
    _step = LoadingStep::Loading;
    _status = co_await _group->Load();
    // Comes after the status, so whoever sees Finished can read the outcome.
    _step = LoadingStep::Finished;
}

int64_t BundlesLoader::LoadingProcess::Downloaded() const {
    return _group->Downloaded();
}

float BundlesLoader::LoadingProcess::Progress() const {
    // With 1.2 MB of 4.8 MB this gives 0.25. It stays 0 when nothing had to be downloaded, even
    // after the process has finished.
    return _size > 0 ? static_cast<float>(static_cast<double>(Downloaded()) / static_cast<double>(_size)) : 0;
}

std::string BundlesLoader::LoadingProcess::ProgressCaption() const {
    using AddressablesUtils::FormatBytes;
    return _size > 0 ? FormatBytes(Downloaded()) + '/' + FormatBytes(_size) : "";
}

Ref<BundlesLoader::LoadingProcess> BundlesLoader::CreateLoadingProcess(const std::vector<std::string>& bundles) {
    if (bundles.empty())
        throw std::invalid_argument("Bundles array is empty.");
    // Ids that match no definition are passed over; if none matches, the process has size 0 and
    // succeeds.
    return CreateProcess([&](const PreloadedBundleDef& bundle) { return std::ranges::count(bundles, bundle.Id) > 0; });
}

Ref<BundlesLoader::LoadingProcess> BundlesLoader::LoadRequired(bool runBackgroundPreloading) {
    const Ref<LoadingProcess> process = CreateProcess(&PreloadedBundleDef::CheckBundleRequired);
    // Not awaited: the caller follows the download through the returned process.
    RunLoadingOfRequiredBundles(process, runBackgroundPreloading);
    return process;
}

void BundlesLoader::LoadRequiredInBackground() {
    CreateProcess(&PreloadedBundleDef::CheckBundleShouldBeLoadedInBackground)->Load();
}

Ref<BundlesLoader::LoadingProcess>
BundlesLoader::CreateProcess(const std::function<bool(const PreloadedBundleDef&)>& test) {
    return _container->Create<LoadingProcess>(_container->Create<BundleLoadingProcessesGroup>(_data->Select(test)));
}

Task<> BundlesLoader::RunLoadingOfRequiredBundles(Ref<LoadingProcess> process, bool runBackgroundPreloading) {
    co_await process->Load();
    if (runBackgroundPreloading)
        LoadRequiredInBackground();
}

} // namespace TansyBrook
