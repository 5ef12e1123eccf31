#pragma once

#include "defs/ads/ad_type.h"
#include <string>
#include <string_view>

namespace TansyBrook {

/// A loaded or shown ad.
struct AdInfo {
    AdInfo NewPlacement(std::string placement) const;
    std::string ToString() const;
    /// The form kept in the stored settings while the ad is on screen.
    std::string ToSettingsStore() const;
    static AdInfo FromSettingsStore(std::string_view text);

    std::string UnitId;
    TansyBrook::AdType AdType{};
    std::string Network;
    std::string Placement;
    std::string CreativeId;
};

namespace AdConstants {

// Remote values.
constexpr const char* RethrowANRKey = "Ads.RethrowANR";
constexpr const char* RethrowCrashKey = "Ads.RethrowCrash";
constexpr const char* BannerFailureTimeoutKey = "Ads.Banner.FailureTimeout";

// Stored settings that hold an AdInfo while it is on screen. One found at a start means that the run ended during it.
constexpr const char* VideoPlayingKey = "Ads.VideoPlaying";
constexpr const char* BannerShowingKey = "Ads.BannerShowing";

} // namespace AdConstants

} // namespace TansyBrook
