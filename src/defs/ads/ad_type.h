#pragma once

#include <string_view>

namespace TansyBrook {

/// Kinds of ad, as flags.
enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4, All = 7 };

constexpr AdType operator|(AdType left, AdType right) {
    return static_cast<AdType>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr AdType operator&(AdType left, AdType right) {
    return static_cast<AdType>(static_cast<int>(left) & static_cast<int>(right));
}

constexpr bool Includes(AdType set, AdType type) {
    return (set & type) == type;
}

constexpr AdType Without(AdType set, AdType removed) {
    return static_cast<AdType>(static_cast<int>(set) & ~static_cast<int>(removed));
}

/// The type of an ad format, as the mediation SDK names it.
AdType ToAdType(std::string_view format);

} // namespace TansyBrook
