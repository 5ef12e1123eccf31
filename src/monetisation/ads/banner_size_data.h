#pragma once

#include <exception>
#include <limits>

namespace TansyBrook {

/// The room that the banner takes, in pixels.
struct BannerSizeData {
    static BannerSizeData Empty() { return {}; }
    static BannerSizeData Of(float width, float height) {
        return {.IsVisible = true, .Width = width, .Height = height};
    }
    /// For a banner that could not be measured: as wide as any screen.
    static BannerSizeData Error(float fallbackHeight, std::exception_ptr exception) {
        return {true, true, std::move(exception), std::numeric_limits<float>::max(), fallbackHeight};
    }

    bool IsVisible = false;
    bool HasError = false;
    std::exception_ptr Exception;
    float Width = 0;
    float Height = 0;
};

} // namespace TansyBrook
