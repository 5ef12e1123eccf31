// Where the hole of "PostEffects/HoleFade" has work to do, for the screen pass that draws it.
#pragma once

#include "engine/render/screen_shape.h"

namespace TansyBrook {

/// The soft rim of the hole, in a ring of triangles a little wider than it; beyond the ring all is black, and inside it
/// the view is left as it is. None on a view with no pixels.
std::optional<ScreenShape> HoleShape(const Material& material, Vector2Int viewSize);

} // namespace TansyBrook
