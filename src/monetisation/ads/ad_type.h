/*
 * Defines the kinds of ad as bits that combine into sets.
 */
#pragma once

namespace TansyBrook {

/// Kinds of ad, as flags.
enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4, All = 7 };

// A scoped enum has no bit operators of its own. RewardedVideo | Banner is 1 | 4 = 5.
constexpr AdType operator|(AdType left, AdType right) {
    return static_cast<AdType>(static_cast<int>(left) | static_cast<int>(right));
}

// Gives None when the sets share no kind.
constexpr AdType operator&(AdType left, AdType right) {
    return static_cast<AdType>(static_cast<int>(left) & static_cast<int>(right));
}

} // namespace TansyBrook
