/*
 * Turns folders of content into bundles plus a list that describes them, and reads that list back.
 * Pack joins a folder's files, hashes the result and writes it, while Parse rebuilds the same
 * structures from the list's text. Both pass through Validate, so other code may rely on the
 * names, hashes, paths and sizes of the entries. Verify later holds delivered bytes against such
 * an entry.
 */
#include "engine/assets/bundle_catalogue.h"

#include <set>

#include <fmt/format.h>

#include "engine/assets/content_store.h"
#include "runtime/data/files.h"
#include "runtime/text/encoding.h"
#include "runtime/text/pattern.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int64_t MaxBundleBytes = 256 << 20;

// The sets hold views into `bundles`, so they need no copies. `paths` spans the whole list, so two
// bundles cannot carry the same file.
void Validate(const std::vector<BundleInfo>& bundles) {
    const Pattern name(R"(^[A-Za-z0-9_-]+\z)");
    // Lower case only, because Verify compares the digits as text.
    const Pattern hash(R"(^[0-9a-f]{64}\z)");
    std::set<std::string_view> names;
    std::set<std::string_view> paths;
    for (const BundleInfo& bundle : bundles) {
        const auto require = [&](bool holds, std::string_view fault) {
            if (!holds)
                throw std::runtime_error(fmt::format("The bundle '{}' {}", bundle.Name, fault));
        };
        require(name.IsMatch(bundle.Name), "must be named with letters, digits, '_' and '-'");
        require(names.insert(bundle.Name).second, "is listed twice");
        require(hash.IsMatch(bundle.Hash), "has a malformed hash");
        int64_t room = MaxBundleBytes;
        for (const BundledFile& file : bundle.Files) {
            require(IsSafeRelativePath(file.Path), "has a path that leads outside the content: " + file.Path);
            require(paths.insert(file.Path).second, "repeats " + file.Path);
            // Comparing with the room left avoids a sum that could overflow. After a file of 200
            // MiB, 56 MiB remain, so one of 57 MiB is refused.
            require(file.Size >= 0 && file.Size <= room, "cannot hold a file the size of " + file.Path);
            room -= file.Size;
        }
    }
}

} // namespace

DESCRIBE(BundledFile) {
    FIELD(Path);
    FIELD(Size);
}

DESCRIBE(BundleInfo) {
    FIELD(Name);
    FIELD(Hash);
    FIELD(Files);
}

std::string_view ToString(WebRequestResult result) {
    switch (result) {
    case WebRequestResult::ConnectionError: return "ConnectionError";
    case WebRequestResult::ProtocolError: return "ProtocolError";
    case WebRequestResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

int64_t BundleInfo::Size() const {
    int64_t size = 0;
    for (const BundledFile& file : Files)
        size += file.Size;
    return size;
}

void BundleInfo::Verify(std::string_view bytes) const {
    if (std::ssize(bytes) != Size())
        throw DownloadError(fmt::format("The bundle '{}' has {} bytes instead of {}", Name, bytes.size(), Size()));
    if (ToHex(Sha256(bytes)) != Hash)
        throw DownloadError(fmt::format("The bundle '{}' does not match its hash", Name));
}

std::vector<BundleInfo> BundleCatalogue::Parse(std::string_view text) {
    auto bundles = FromJson<std::vector<BundleInfo>>(Json::Parse(text));
    Validate(bundles);
    return bundles;
}

std::vector<BundleInfo> BundleCatalogue::Pack(const fs::path& source, const fs::path& target) {
    std::vector<BundleInfo> bundles;
    // The set sorts the folders, so the list does not depend on the directory's own order.
    for (const fs::path& folder : std::set<fs::path>(fs::directory_iterator(source), {})) {
        if (!fs::is_directory(folder))
            continue;
        BundleInfo& bundle = bundles.emplace_back(BundleInfo{.Name = folder.filename()});
        std::string bytes;
        for (const std::string& path : ContentStore({folder}).List("")) {
            const std::string file = ReadFile(folder / path);
            bundle.Files.push_back({path, std::ssize(file)});
            // The bytes follow the order of Files, since a reader finds a file by adding up the
            // sizes before it.
            bytes += file;
        }
        bundle.Hash = ToHex(Sha256(bytes));
        // Comes before the write, so a faulty bundle is not written, though those before it
        // already are.
        Validate(bundles);
        WriteFileAtomically(target / Folder / bundle.FileName(), bytes);
    }
    // Written last, when the bundles it names are in place.
    WriteFileAtomically(target / FileKey, ToJson(bundles).Dump(false));
    return bundles;
}

} // namespace Engine
