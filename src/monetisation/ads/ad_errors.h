/*
 * Defines the exceptions of the ads code, each with its message, and the checks for a blank
 * placement id.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace TansyBrook {

struct BannerNotLoadedException : std::runtime_error {
    BannerNotLoadedException() : std::runtime_error("No banner has been loaded") {}
};

/// Thrown with the cause nested in it.
struct FailedToRetrieveBannerSizesException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The placement stands in quotes in the message, so that an empty one can still be noticed.
struct CachedAdInfoNotAvailableException : std::runtime_error {
    explicit CachedAdInfoNotAvailableException(const std::string& placement)
        : std::runtime_error("Cached Ad Info not available for placement '" + placement + "'.") {}
};

// Derives from std::invalid_argument, hence from std::logic_error: a handler for
// std::runtime_error, the base of the other exceptions here, does not catch it.
struct EmptyPlacementIdPassedException : std::invalid_argument {
    EmptyPlacementIdPassedException() : std::invalid_argument("The ad placement's id is blank") {}

    static void CheckAndThrow(std::string_view placementId);
    static void CheckAndLog(std::string_view placementId);
};

} // namespace TansyBrook
