#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct BundledFile {
    /// Its key in the content, such as "Backdrops/Winter.png".
    std::string Path;
    int64_t Size = 0;
};

/// One version of a bundle, whose bytes are those of its files, one after another.
struct BundleInfo {
    int64_t Size() const;
    /// Its name on the server. Each version has its own, so that a server can keep those of older releases.
    std::string FileName() const { return Name + '-' + Hash + ".bundle"; }
    /// Throws a DownloadError unless these are exactly the bundle's bytes.
    void Verify(std::string_view bytes) const;

    std::string Name;
    /// SHA-256, in hexadecimal.
    std::string Hash;
    std::vector<BundledFile> Files;
};

/// How a download went wrong: no answer, an answer that is an error, or bytes that are not what was asked for.
enum class WebRequestResult { ConnectionError, ProtocolError, DataProcessingError };

std::string_view ToString(WebRequestResult result);

/// A bundle that could not be fetched, or that is not what the catalogue promises.
class DownloadError : public std::runtime_error {
public:
    explicit DownloadError(const std::string& message, WebRequestResult result = WebRequestResult::DataProcessingError)
        : std::runtime_error(message), Result(result) {}

    WebRequestResult Result;
};

/// The list of the bundles. It ships with the game, so no server can change what is accepted.
namespace BundleCatalogue {

constexpr std::string_view Folder = "Bundles";
constexpr std::string_view FileKey = "Bundles/catalogue.json";

/// Throws for a malformed list, and for a name or a path that could lead outside a folder.
std::vector<BundleInfo> Parse(std::string_view text);

/// Makes a bundle of each folder in `source`, and writes them and their list into the content folder `target`.
std::vector<BundleInfo> Pack(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace BundleCatalogue
} // namespace Engine
