#pragma once

#include "bake/art/bitmap.h"

#include <span>

namespace TansyBrook {

struct PackedAtlas {
    /// The top left corner of a sprite, from the top left of its page.
    struct Place {
        int Page = 0, X = 0, Y = 0;
    };

    std::vector<Bitmap> Pages;
    /// One for each sprite, in their order.
    std::vector<Place> Places;
};

/// Each sprite sits on a grid of this step, in a margin this wide that repeats its edge. Down to a quarter of the
/// size, then, neither a mipmap nor filtering mixes two sprites.
constexpr int AtlasPadding = 4;
constexpr int AtlasPageSide = 2048;
constexpr int MaxSpriteSide = AtlasPageSide - 2 * AtlasPadding;

/// Packs sprites of at most MaxSpriteSide into pages, each cut to the size it needs.
PackedAtlas PackAtlas(std::span<const Bitmap> sprites);

} // namespace TansyBrook
