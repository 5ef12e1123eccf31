#pragma once

namespace TansyBrook {

/// The player's answer to a failed picture.
enum class GameRetryResult {
    /// Something other than the player closed the window.
    Unknown,
    /// Gives the picture up.
    Close,
    /// Wants more gold.
    Gold,
    /// Goes on, for gold.
    Continue,
    /// Goes on, having watched an advert.
    ContinueAds,
};

} // namespace TansyBrook
