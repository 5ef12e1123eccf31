#pragma once

#include <optional>
#include <string>

namespace TansyBrook {

/// The version of the game, such as "1.0.0"; the project's version in CMakeLists.txt.
std::string ApplicationVersion();
/// The name by which servers and stores know the game.
std::string ApplicationIdentifier();

/// What a release pipeline says about the build, in the content file AppBuildInfo.json.
struct AppBuildInfo {
    /// None when there is no such file, as in a local build. A malformed one throws.
    static std::optional<AppBuildInfo> TryReadInfo();

    std::string BuildNumber;
    std::string BuildBranch;
    std::string BuildTime;
};

} // namespace TansyBrook
