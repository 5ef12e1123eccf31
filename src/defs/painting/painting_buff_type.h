#pragma once

namespace TansyBrook {

/// A bonus attached to one picture. Saves hold the numbers.
enum class PaintingBuffType {
    Unknown,
    BombEnhancement,
    BucketEnhancement,
    CatEnhancement,
    DogEnhancement,
    GoldMultiplier,
    BrushBooster,
    SearchBooster,
    PixelBucks,
};

} // namespace TansyBrook
