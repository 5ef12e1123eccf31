#pragma once

namespace TansyBrook {

/// The painting tools that the player owns in counted stock. Saves hold the numbers; the default matches no booster.
enum class BoosterType { Brush = 1, Bucket, Bomb, Cat, Dog, Search };

} // namespace TansyBrook
