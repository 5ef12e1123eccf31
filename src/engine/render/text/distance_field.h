#pragma once

#include <span>
#include <vector>

#include "engine/render/text/font.h"

namespace Engine {

/// A glyph stored as distances to its outline, from which it can be drawn sharply at any size, thickened or blurred.
struct DistanceField {
    static constexpr float TexelsPerEm = 56;
    /// How far from the outline distances are recorded, in texels.
    static constexpr int Reach = 9;

    /// The lower left corner, in texels from the glyph's origin.
    Vector2Int Origin;
    Vector2Int Size;
    /// Bottom row first. The middle value lies on the outline, 0 is `Reach` outside it and 255 as far inside.
    std::vector<uint8_t> Texels;

    static DistanceField Of(std::span<const Font::Edge> outline);
};

} // namespace Engine
