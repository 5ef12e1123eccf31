/*
 * Connects assets to the bundles that deliver them, and downloads those bundles on request. Setup
 * reads the shipped list and fills `_bundles` and `_holders`; from then on BundlesOf translates
 * asset locations into indexes, on which Status, DownloadSize and Download work. Download starts a
 * Fetch or joins the one under way, and Fetch leaves the bundle open in its CachedBundle. Reader
 * then picks the cached bundle or the shipped store for each file.
 */
#include "engine/assets/content_bundles.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/cached_bundle.h"
#include "engine/game.h"
#include "engine/net/http.h"
#include "runtime/types/container.h"

namespace Engine {
namespace {

/// Long enough for a large bundle on a slow line. A request that stalls is given up much sooner.
constexpr double TimeoutSeconds = 3600;

} // namespace

ContentBundles& ContentBundles::Current() {
    return *RootContainer().Resolve<ContentBundles>();
}

void ContentBundles::Setup() {
    const ContentStore& store = ContentStore::Current();
    if (!store.Find(BundleCatalogue::FileKey))
        return;
    // Parse checks the whole list before the loop starts, so a malformed one adds no bundles, and
    // Setup still returns normally.
    try {
        const std::filesystem::path cache = Game::Current().DataFolder() / BundleCatalogue::Folder;
        for (const BundleInfo& info : BundleCatalogue::Parse(store.Read(BundleCatalogue::FileKey))) {
            for (const BundledFile& file : info.Files) {
                // The bundle is added after this loop, so the present size is the index it will
                // get. A shipped file gets no holder and so calls for no download.
                if (!store.Find(file.Path))
                    _holders.emplace(file.Path, _bundles.size());
            }
            _bundles.push_back({std::make_shared<CachedBundle>(info, cache)});
        }
    } catch (const std::exception& error) {
        Console::Error(fmt::format("Cannot read {}: {}", BundleCatalogue::FileKey, error.what()));
    }
}

std::vector<ContentBundles::CacheInfo> ContentBundles::Caches() const {
    CacheInfo cache{.Path = Game::Current().DataFolder() / BundleCatalogue::Folder};
    // The folder may not exist before the first download, and iterating over a missing one would
    // throw.
    if (std::filesystem::exists(cache.Path)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cache.Path)) {
            if (entry.is_regular_file())
                cache.OccupiedBytes += static_cast<int64_t>(entry.file_size());
        }
    }
    cache.FreeBytes = static_cast<int64_t>(std::filesystem::space(Game::Current().DataFolder()).available);
    return {cache};
}

void ContentBundles::ClearCache() {
    for (const Bundle& bundle : _bundles) {
        // Progress stays set until Fetch ends, so a bundle that Store is still writing is spared
        // too.
        if (!bundle.Progress)
            bundle.Cache->Remove();
    }
}

// A bundle's name wins over an asset's key or label. The temporary catalogue derives keys by the
// same rule as AddFile. Files hidden by shipped ones are included here, but BundlesOf passes over
// them.
ContentBundles::Locations ContentBundles::Locate(std::string_view key) const {
    const auto named = std::ranges::find_if(_bundles, [&](const Bundle& it) { return it.Cache->Info().Name == key; });
    if (named == _bundles.end())
        return Assets::Current().Locations(key);
    ContentCatalogue files;
    for (const BundledFile& file : named->Cache->Info().Files)
        files.AddFile(file.Path, file.Size);
    return files.Files();
}

// A bundle counts once however many of its files are asked for: files held by bundles 2, 0 and 2
// give {0, 2}.
std::set<size_t> ContentBundles::BundlesOf(const Locations& locations) const {
    std::set<size_t> indexes;
    for (const AssetLocation& location : locations) {
        if (const auto holder = _holders.find(location.File); holder != _holders.end())
            indexes.insert(holder->second);
    }
    return indexes;
}

DownloadStatus ContentBundles::Status(const Locations& locations) const {
    DownloadStatus status;
    for (const size_t index : BundlesOf(locations)) {
        const Bundle& bundle = _bundles[index];
        const int64_t size = bundle.Cache->Info().Size();
        status.TotalBytes += size;
        // With one bundle of 100 bytes on the device and 20 bytes received of another of 50, the
        // status is 120 of 150.
        if (bundle.Progress)
            status.DownloadedBytes += bundle.Progress->Received;
        else if (bundle.Cache->IsOnDevice())
            status.DownloadedBytes += size;
    }
    return status;
}

int64_t ContentBundles::DownloadSize(const Locations& locations) const {
    int64_t size = 0;
    for (const size_t index : BundlesOf(locations)) {
        if (const CachedBundle& cache = *_bundles[index].Cache; !cache.IsOnDevice())
            size += cache.Info().Size();
    }
    return size;
}

Task<> ContentBundles::Download(Locations locations) {
    const bool compress = CompressionEnabled;
    for (const size_t index : BundlesOf(locations)) {
        Bundle& bundle = _bundles[index];
        // A failed fetch has completed without opening the bundle, so the next call tries again.
        if (bundle.Fetching.IsCompleted() && !bundle.Cache->IsOpen())
            bundle.Fetching = Fetch(index, compress);
        // The copy holds on to the fetch this call waits for, even if another caller replaces
        // Fetching meanwhile. A fetch that ended with the bundle unopened is awaited too, which
        // raises its error here.
        if (const Task<> fetching = bundle.Fetching; !fetching.IsCompleted() || !bundle.Cache->IsOpen())
            co_await fetching;
    }
}

Task<> ContentBundles::Fetch(size_t index, bool compress) {
    Bundle& bundle = _bundles[index];
    const std::shared_ptr<CachedBundle> cache = bundle.Cache;
    // Reading and hashing run in the background. TryOpen removes a damaged file, and the download
    // below then replaces it.
    if (cache->IsOnDevice())
        co_await RunInBackground([cache](const std::atomic<bool>&) { cache->TryOpen(); });
    if (cache->IsOpen())
        co_return;

    bundle.Progress = std::make_shared<HttpProgress>();
    // Runs on every way out, exceptions included; otherwise Status would go on reporting a request
    // that has ended.
    const Finally ended([&bundle] { bundle.Progress.reset(); });
    const std::string folder = RemoteLocation();
    HttpResponse response =
        co_await Http::Send({.Url = folder + (folder.ends_with('/') ? "" : "/") + cache->Info().FileName(),
                             .TimeoutSeconds = TimeoutSeconds,
                             .MaxResponseBytes = static_cast<size_t>(cache->Info().Size()),
                             .Progress = bundle.Progress});
    // Tested before IsSuccess, so that an answer with an error status is not reported as a
    // ConnectionError.
    if (response.Status >= 400)
        throw DownloadError(fmt::format("The server answered {} for '{}'", response.Status, cache->Info().Name),
                            WebRequestResult::ProtocolError);
    if (!response.IsSuccess())
        throw DownloadError(response.Error, WebRequestResult::ConnectionError);
    // The lambda's captures are const, so the body sits behind a pointer, from which Store can
    // take it without a copy.
    const auto bytes = std::make_shared<std::string>(std::move(response.Body));
    co_await RunInBackground([=](const std::atomic<bool>&) { cache->Store(std::move(*bytes), compress); });
}

std::vector<BundledFile> ContentBundles::Files() const {
    std::vector<BundledFile> files;
    for (const Bundle& bundle : _bundles) {
        // Paths are unique across the bundles, so Holds leaves out just the files that a shipped
        // one hides.
        std::ranges::copy_if(bundle.Cache->Info().Files, std::back_inserter(files),
                             [this](const BundledFile& file) { return Holds(file.Path); });
    }
    return files;
}

std::string ContentBundles::ReadStart(std::string_view file, size_t limit) const {
    // A bundle is checked and kept whole once it is opened, so only the shipped files are read in part.
    if (_holders.contains(file))
        return Read(file).substr(0, limit);
    return ContentStore::Current().Read(file, limit);
}

std::function<std::string()> ContentBundles::Reader(const std::string& file) const {
    // The lookup happens now and the function owns a share of the cache, so a later read on
    // another thread does not touch `_holders`.
    if (const auto holder = _holders.find(file); holder != _holders.end())
        return [cache = _bundles[holder->second].Cache, file] { return cache->Read(file); };
    return [&store = ContentStore::Current(), file] { return store.Read(file); };
}

} // namespace Engine
