#pragma once

#include <memory>
#include <mutex>

#include "engine/assets/bundle_catalogue.h"

namespace Engine {

/// A bundle's place on the device: one file, which is there whole or not at all. Any thread may use it.
class CachedBundle {
public:
    CachedBundle(BundleInfo info, const std::filesystem::path& cacheFolder);

    const BundleInfo& Info() const { return _info; }
    /// Whether this version has a file; only opening it tells whether that is sound.
    bool IsOnDevice() const;
    bool IsOpen() const { return Bytes() != nullptr; }
    /// Reads and checks the file, and keeps its bytes for the rest of the run. A damaged one is removed.
    bool TryOpen();
    /// Checks downloaded bytes and puts them in place of any other version. Throws, changing nothing, if it cannot.
    void Store(std::string bytes, bool compress);
    /// One of the bundle's files. Throws a DownloadError when the bundle is not on the device.
    std::string Read(std::string_view path);
    /// Deletes its file, whichever form it has; bytes already read stay for the rest of the run.
    void Remove();

private:
    std::filesystem::path File(bool compressed) const;
    std::shared_ptr<const std::string> Bytes() const;
    void Keep(std::string bytes);

    const BundleInfo _info;
    const std::filesystem::path _folder;
    mutable std::mutex _mutex;
    std::shared_ptr<const std::string> _bytes;
};

} // namespace Engine
