/*
 * Keeps one version of a bundle as a file and, once opened, as bytes in memory. Store and TryOpen
 * both verify bytes before Keep publishes them, so what Read cuts a file from matches the
 * catalogue's entry. The mutex does not cover reading and hashing: two threads may open the bundle
 * at once, and both end with equal bytes.
 */
#include "engine/assets/cached_bundle.h"

#include <fmt/format.h>

#include "runtime/data/files.h"
#include "runtime/data/gzip.h"
#include "runtime/objects/console.h"

namespace Engine {

namespace fs = std::filesystem;

// The folder is named from `_info`, since `info` has been moved from by then; `_info` must stay
// declared before `_folder`.
CachedBundle::CachedBundle(BundleInfo info, const fs::path& cacheFolder)
    : _info(std::move(info)), _folder(cacheFolder / _info.Name) {}

fs::path CachedBundle::File(bool compressed) const {
    return _folder / (_info.Hash + (compressed ? ".gz" : ".bundle"));
}

bool CachedBundle::IsOnDevice() const {
    std::error_code ignored;
    // An open bundle counts even after Remove has deleted its file.
    return IsOpen() || fs::exists(File(true), ignored) || fs::exists(File(false), ignored);
}

void CachedBundle::Remove() {
    const std::lock_guard lock(_mutex);
    std::error_code ignored;
    for (const bool compressed : {true, false})
        fs::remove(File(compressed), ignored);
}

bool CachedBundle::TryOpen() {
    for (const bool compressed : {true, false}) {
        try {
            // Once the compressed form has opened, the second round reads nothing; if that form
            // was damaged, the plain one is still tried.
            std::optional<std::string> bytes = IsOpen() ? std::nullopt : TryReadFile(File(compressed));
            if (!bytes)
                continue;
            if (compressed)
                bytes = Gzip::Decompress(*bytes, _info.Size());
            _info.Verify(*bytes);
            Keep(std::move(*bytes));
        } catch (const std::exception& error) {
            Console::Warning(fmt::format("Dropping the cached bundle '{}': {}", _info.Name, error.what()));
            std::error_code ignored;
            fs::remove(File(compressed), ignored);
        }
    }
    return IsOpen();
}

void CachedBundle::Store(std::string bytes, bool compress) {
    _info.Verify(bytes);
    const fs::path file = File(compress);
    if (compress)
        WriteFileAtomically(file, Gzip::Compress(bytes, Gzip::FastestLevel));
    else
        WriteFileAtomically(file, bytes);
    // Follows the write, so a failed write leaves the bytes in memory as they were.
    Keep(std::move(bytes));

    std::error_code ignored;
    for (const fs::directory_entry& other : fs::directory_iterator(_folder, ignored)) {
        // Drops older versions as well as this version's other form.
        if (other.path() != file)
            fs::remove(other, ignored);
    }
}

std::string CachedBundle::Read(std::string_view path) {
    if (!TryOpen())
        throw DownloadError(fmt::format("The bundle '{}' is not downloaded", _info.Name),
                            WebRequestResult::ConnectionError);
    // With files of 10, 5 and 7 bytes, the third starts at 15.
    size_t offset = 0;
    for (const BundledFile& file : _info.Files) {
        if (file.Path == path)
            return Bytes()->substr(offset, file.Size);
        offset += file.Size;
    }
    throw std::invalid_argument(fmt::format("The bundle '{}' has no file {}", _info.Name, path));
}

// The caller shares ownership, so its bytes outlive a later Keep.
std::shared_ptr<const std::string> CachedBundle::Bytes() const {
    const std::lock_guard lock(_mutex);
    return _bytes;
}

void CachedBundle::Keep(std::string bytes) {
    const std::lock_guard lock(_mutex);
    _bytes = std::make_shared<const std::string>(std::move(bytes));
}

} // namespace Engine
