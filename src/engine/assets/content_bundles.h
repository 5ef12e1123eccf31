#pragma once

#include <filesystem>
#include <limits>
#include <map>

#include "engine/assets/asset_handle.h"
#include "engine/assets/bundle_catalogue.h"
#include "engine/assets/content_catalogue.h"

namespace Engine {

class CachedBundle;
struct HttpProgress;

/// The part of the content that is downloaded instead of shipped (docs/content.md). Assets lists the bundles' files
/// beside the shipped ones, and a shipped file hides a bundled one of the same key.
class ContentBundles final : public virtual Object {
public:
    using Locations = std::vector<AssetLocation>;

    static ContentBundles& Current();

    /// The files of the bundle of that name or, when there is none, the assets with that key or label.
    Locations Locate(std::string_view key) const;
    /// The bytes of the bundles that hold these assets, and how many of them have arrived. Shipped assets count as
    /// none.
    DownloadStatus Status(const Locations& locations) const;
    /// The bytes of those of the bundles that are not on the device.
    int64_t DownloadSize(const Locations& locations) const;
    /// Fetches those bundles, one after another, unless a sound copy is on the device. Callers who want the same bundle
    /// share one request. Ends at once when there is nothing to do.
    Task<> Download(Locations locations);

    /// Every file that comes in a bundle, downloaded or not.
    std::vector<BundledFile> Files() const;
    bool Holds(std::string_view file) const { return _holders.contains(file); }
    /// Reads any file of the content, shipped or bundled. It may be called on another thread.
    std::function<std::string()> Reader(const std::string& file) const;
    std::string Read(std::string_view file) const { return Reader(std::string(file))(); }
    /// At most the first `limit` bytes of a file, such as the header that tells an image's size.
    std::string ReadStart(std::string_view file, size_t limit) const;

    /// A folder that keeps downloaded bundles.
    struct CacheInfo {
        static constexpr int64_t Unlimited = std::numeric_limits<int64_t>::max();

        std::filesystem::path Path;
        int64_t OccupiedBytes = 0;
        /// Unlimited when the cache may grow as long as the disk has room.
        int64_t MaximumAvailableStorageBytes = Unlimited;
        int64_t FreeBytes = 0;
    };
    /// The caches, read now from the disk; a cache that cannot be read throws.
    std::vector<CacheInfo> Caches() const;
    /// Deletes the downloaded bundles, except those that are arriving now; what is open stays usable for this run.
    void ClearCache();

    /// The address of the folder that the bundles come from; asked for at each download.
    Callback<std::string()> RemoteLocation;
    /// Whether downloads that start from now on are stored compressed, or as they were delivered.
    bool CompressionEnabled = true;

private:
    struct Bundle {
        std::shared_ptr<CachedBundle> Cache;
        Task<> Fetching;
        /// Only while a request runs.
        std::shared_ptr<HttpProgress> Progress;
    };

    void Setup() override;
    std::set<size_t> BundlesOf(const Locations& locations) const;
    Task<> Fetch(size_t index, bool compress);

    std::vector<Bundle> _bundles;
    /// The index of each file's bundle.
    std::map<std::string, size_t, std::less<>> _holders;
};

} // namespace Engine
