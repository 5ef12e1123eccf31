#pragma once

#include <string>
#include <vector>

#include "engine/assets/content_bundles.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

struct PreloadedBundleDef;

/// The download of one entry of the definitions.
class BundleLoadingProcess final : public virtual Object {
public:
    explicit BundleLoadingProcess(Ref<PreloadedBundleDef> bundle) : _bundle(std::move(bundle)) {}

    const std::string& Id() const;
    const ContentBundles::Locations& ResourceLocations() const { return _locations; }
    /// The bytes that have arrived since Load began.
    int64_t Downloaded() const { return _downloaded; }

    void LogSize() const;
    /// A failure is logged and told by the status.
    Task<OperationStatus> Load();

private:
    void Setup() override;

    Inject<ContentBundles> _content;
    Ref<PreloadedBundleDef> _bundle;
    ContentBundles::Locations _locations;
    int64_t _downloaded = 0;
};

/// The entries of one request.
class BundleLoadingProcessesGroup final : public virtual Object {
public:
    explicit BundleLoadingProcessesGroup(std::vector<Ref<PreloadedBundleDef>> bundles) : _bundles(std::move(bundles)) {}

    int64_t Downloaded() const;
    /// A bundle that several entries lead to counts once.
    int64_t CalculateSizeToDownload() const;
    /// Loads one entry after another, and stops at the first that fails.
    Task<OperationStatus> Load();

private:
    void Setup() override;

    Inject<Container> _container;
    Inject<ContentBundles> _content;
    std::vector<Ref<PreloadedBundleDef>> _bundles;
    std::vector<Ref<BundleLoadingProcess>> _processes;
};

} // namespace TansyBrook
