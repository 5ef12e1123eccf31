#pragma once

#include "engine/render/texture.h"

namespace TansyBrook {

/// The numbers 1 to 100 in the game's typeface as a distance field: ten rows of ten tiles from the lower left, each
/// standing for one cell with its number in the middle. It is drawn once a game.
Ref<Texture> NumberAtlas();

} // namespace TansyBrook
