#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class BundleLoadingProcessesGroup;
class PreloadedBundlesData;
struct PreloadedBundleDef;

/// Downloads the bundles that the definitions list. It never retries: that is for whoever asked.
class BundlesLoader final : public virtual Object {
public:
    /// One request. Several callers may drive it, and each stage runs once.
    class LoadingProcess final : public virtual Object {
    public:
        enum class LoadingStep { NotStarted = 0, SizeCalculated = 10, Loading = 20, Finished = 30 };

        explicit LoadingProcess(Ref<BundleLoadingProcessesGroup> group) : _group(std::move(group)) {}

        /// Ends when the process has come that far, whether or not the download succeeded.
        Task<> RunUntilAsync(LoadingStep step);
        Task<> CalculateSize() { return RunUntilAsync(LoadingStep::SizeCalculated); }
        Task<> Load() { return RunUntilAsync(LoadingStep::Finished); }

        LoadingStep CurrentStep() const { return _step; }
        /// None until it has finished.
        OperationStatus LoadingStatus() const { return _status; }
        /// The bytes that were missing when the size was calculated; 0 before that.
        int64_t ResourcesSize() const { return _size; }
        int64_t Downloaded() const;
        float Progress() const;
        /// "1.2 MB/4.8 MB"; empty when there is nothing to download.
        std::string ProgressCaption() const;

    private:
        Task<> RunLoading();

        Ref<BundleLoadingProcessesGroup> _group;
        LoadingStep _step = LoadingStep::NotStarted;
        OperationStatus _status = OperationStatus::None;
        int64_t _size = 0;
        Task<> _loading;
    };

    /// A process, not started, for the entries with these ids, of which there must be at least one.
    Ref<LoadingProcess> CreateLoadingProcess(const std::vector<std::string>& bundles);
    /// Starts loading what is required now. The background loading may follow, however this one ends.
    Ref<LoadingProcess> LoadRequired(bool runBackgroundPreloading);
    void LoadRequiredInBackground();

private:
    Ref<LoadingProcess> CreateProcess(const std::function<bool(const PreloadedBundleDef&)>& test);
    Task<> RunLoadingOfRequiredBundles(Ref<LoadingProcess> process, bool runBackgroundPreloading);

    Inject<Container> _container;
    Inject<PreloadedBundlesData> _data;
};

} // namespace TansyBrook
