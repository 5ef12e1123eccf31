#pragma once

namespace TansyBrook {

/// The player's currencies and counters. Saves hold the numbers.
enum class ResourceType {
    Energy = 0,
    Gold = 1,
    Star = 2,
    PixelBucks = 3,
    Dynamite = 4,
    /// Only names the icon and the flight of picture rewards; the player has no amount of it.
    Picture = 7,
    CashbackCoupons = 8,
    GameplayEnergy = 9,
};

} // namespace TansyBrook
