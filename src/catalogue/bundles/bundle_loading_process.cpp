/*
 * Downloads bundles and measures how far they have come. Setup turns each definition into a
 * process with its resource locations; the group then sizes them together and loads them in turn.
 * Failures travel as a status, not as an exception, once the process has logged them.
 */
#include "catalogue/bundles/bundle_loading_process.h"

#include "catalogue/assets/addressables_utils.h"
#include "catalogue/bundles/preloaded_bundles.h"
#include "core/logging/log.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void BundleLoadingProcess::Setup() {
    _locations = _content->Locate(Id());
}

const std::string& BundleLoadingProcess::Id() const {
    return _bundle->Id;
}

void BundleLoadingProcess::LogSize() const {
    Log::Trace(fmt::format("[BundleLoadingProcess] '{}' ResourceSize: {}", Id(), _content->DownloadSize(_locations)));
}

Task<OperationStatus> BundleLoadingProcess::Load() {
    _content->CompressionEnabled = !_bundle->Uncompressed;
    // The bytes present before the download are set aside. With 10 MB in total and 4 MB missing
    // the mark is 6 MB, so a status of 7 MB counts as 1 MB downloaded.
    const int64_t mark = _content->Status(_locations).TotalBytes - _content->DownloadSize(_locations);
    const Task<> download = _content->Download(_locations);
    while (!download.IsCompleted()) {
        // The failure has to be taken in the frame that it comes, or it would be logged as nobody's.
        co_await WhenAny({download, NextFrame()});
        // Taking the larger value keeps the count from falling, or from going below 0.
        _downloaded = std::max(_downloaded, _content->Status(_locations).DownloadedBytes - mark);
    }
    try {
        // Rethrows the download's failure, if it had one.
        download.Result();
        co_return OperationStatus::Succeeded;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Downloading error: {}", error.what()), LogMessageImportance::Low);
        co_return OperationStatus::Failed;
    }
}

void BundleLoadingProcessesGroup::Setup() {
    // Emptying `_bundles` as it is read hands the entries over to the processes.
    for (const Ref<PreloadedBundleDef>& bundle : std::exchange(_bundles, {}))
        _processes.push_back(_container->Create<BundleLoadingProcess>(bundle));
}

int64_t BundleLoadingProcessesGroup::Downloaded() const {
    int64_t bytes = 0;
    for (const Ref<BundleLoadingProcess>& process : _processes)
        bytes += process->Downloaded();
    return bytes;
}

int64_t BundleLoadingProcessesGroup::CalculateSizeToDownload() const {
    ContentBundles::Locations locations;
    std::vector<std::string> ids;
    for (const Ref<BundleLoadingProcess>& process : _processes) {
        std::ranges::copy(process->ResourceLocations(), std::back_inserter(locations));
        ids.push_back(process->Id());
    }
    if (locations.empty())
        return 0;
    for (const Ref<BundleLoadingProcess>& process : _processes)
        process->LogSize();
    // The joined list is measured in one call. Adding up the entries' own sizes would count a 3 MB
    // bundle shared by two of them as 6 MB.
    const int64_t size = _content->DownloadSize(locations);
    Log::Trace(fmt::format("[BundleLoadingProcess] ResourcesSize: {} bytes ({})\nBundles: {}", size,
                           AddressablesUtils::FormatBytes(size), Join(ids, ", ")));
    return size;
}

Task<OperationStatus> BundleLoadingProcessesGroup::Load() {
    for (const Ref<BundleLoadingProcess>& process : _processes) {
        // Waiting for each entry means that the next one takes its mark after the earlier bundles
        // have arrived, and does not count them again.
        if (co_await process->Load() == OperationStatus::Failed)
            co_return OperationStatus::Failed;
    }
    co_return OperationStatus::Succeeded;
}

} // namespace TansyBrook
