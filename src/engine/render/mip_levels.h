#pragma once

#include <span>
#include <vector>

#include "runtime/values/math.h"

namespace Engine {

/// A texture is held at a coarser level only where that level is at least this long along its longer side: the levels
/// of a small one cost little, and it is more likely to be shown larger than the art around it.
constexpr int SmallestShrunk = 256;

/// Each pair of texels of an even row, as the driver's mipmaps blend them before they blend two rows.
std::vector<Color32> HalveRow(std::span<const Color32> row);

/// Blends two halved rows into a row of the level below.
void BlendRows(std::span<const Color32> lower, std::span<const Color32> upper, std::span<Color32> into);

/// The level below one whose sides are even, with the very texels that the driver's own mipmaps have. Its rows come in
/// the order of the level's: halving from the top or from the bottom pairs the same rows, and a blend of two texels
/// does not depend on their order.
std::vector<Color32> HalveLevel(std::span<const Color32> level, Vector2Int size);

/// Whether a picture of this size can be held from its halved level, so that the file is worth carrying that level
/// beside the whole one.
bool MayBeHeldHalved(Vector2Int size);

} // namespace Engine
