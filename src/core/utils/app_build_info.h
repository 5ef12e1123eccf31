#pragma once

#include <optional>
#include <string>

namespace TansyBrook {

/// What a release pipeline says about the build, in the content file AppBuildInfo.json.
struct AppBuildInfo {
    /// None when there is no such file, as in a local build. A malformed one throws.
    static std::optional<AppBuildInfo> TryReadInfo();

    std::string BuildNumber;
    std::string BuildBranch;
    std::string BuildTime;
};

} // namespace TansyBrook
