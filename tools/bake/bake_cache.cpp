/*
 * Looks up and stores the results of jobs as one file per input hash in a cache folder. Find and
 * Store share the entry layout, so a change to one needs the same change in the other. A failure
 * to read, write or prune an entry does not reach the caller as an exception, and with an empty
 * folder Find and Store do nothing.
 */
#include "bake/bake_cache.h"

#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/text/encoding.h"

#include <chrono>
#include <cstdlib>

// An entry is one line of JSON that gives the key, size and checksum of each file, followed by the files' bytes.

namespace TansyBrook {

namespace fs = std::filesystem;
using namespace Engine;

fs::path BakeCache::DefaultFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fs::path(cache) / "tansybrook/bake";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache/tansybrook/bake";
    return {};
}

std::optional<std::vector<BakedFile>> BakeCache::Find(const std::string& hash) const {
    if (_folder.empty())
        return {};
    try {
        const std::string entry = ReadFile(_folder / hash);
        // Skips the index line with its newline. If that line takes 40 bytes and the files 10 and
        // 5, their bytes start at 40 and 50.
        size_t offset = entry.find('\n') + 1;
        const Json index = Json::Parse(std::string_view(entry).substr(0, offset));
        std::vector<BakedFile> files;
        for (const Json& file : index.AsArray()) {
            files.push_back({file.At("Key").AsText(), entry.substr(offset, file.At("Size").AsInt64())});
            offset += files.back().Bytes.size();
            // Also catches an entry that was cut short, since substr then returns fewer bytes than
            // the index promises.
            if (ToHex(Md5(files.back().Bytes)) != file.At("Checksum").AsText())
                return {};
        }
        std::error_code ignored;
        // A hit renews the entry's time, which is what Prune goes by. Failing to renew it does not
        // spoil the hit.
        fs::last_write_time(_folder / hash, fs::file_time_type::clock::now(), ignored);
        return files;
    } catch (const std::exception&) {
        return {};
    }
}

void BakeCache::Store(const std::string& hash, const std::vector<BakedFile>& files) const {
    if (_folder.empty())
        return;
    Json index = Json::Array();
    std::string bytes;
    for (const BakedFile& file : files) {
        index.Add(Json::Object({{"Key", file.Key}, {"Size", file.Bytes.size()}, {"Checksum", ToHex(Md5(file.Bytes))}}));
        bytes += file.Bytes;
    }
    try {
        WriteFileAtomically(_folder / hash, index.Dump() + '\n' + bytes);
    } catch (const std::exception&) {
        // A full or read-only cache costs time on the next bake, nothing more.
    }
}

void BakeCache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::weeks(2);
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(_folder, ignored))
        if (entry.last_write_time(ignored) < oldest)
            fs::remove(entry.path(), ignored);
}

} // namespace TansyBrook
