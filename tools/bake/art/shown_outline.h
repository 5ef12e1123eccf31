#pragma once

#include "bake/art/bitmap.h"

#include <array>
#include <vector>

namespace TansyBrook {

/// How far, in texels, the halved copies of an atlas page and their filtering carry a texel's colour: a texel of the
/// smallest copy stands for a square of 4 x 4, and filtering reads one and a half of them to either side.
constexpr int ShownMargin = 8;

/// The outline of all that drawing a sprite can show: lines across it from the top down, each its height and the
/// left and right ends of the outline there, all in texels from the sprite's top left. Each two lines in turn bound a
/// trapezoid, and together they hold every texel within `margin` of one that is not wholly transparent, within the
/// sprite. Drawn in place of its whole rectangle, they spare the rasteriser the empty texels round the picture; since
/// neighbours share their whole line, no pixel between them is missed or drawn twice. None when they would spare too
/// little to be worth their triangles.
std::vector<std::array<int, 3>> ShownOutline(const Bitmap& sprite, int margin = ShownMargin);

} // namespace TansyBrook
