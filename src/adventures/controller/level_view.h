// How a level's camera frames its map.
#pragma once

#include "runtime/values/math.h"

namespace Engine {
class Tilemap;
}

namespace TansyBrook {

class GalleryCamera;
class SceneBounds;

/// Where the character is seen in the view of its level, from -1 (bottom) to 1 (top): just below the middle, so that
/// the open ground round it holds the middle of the screen, the fog beyond it the top, and the adventure screen's
/// buttons below it cover none of it.
constexpr float CharacterViewHeight = -0.12f;

/// Fits the bounds to the map's painted cells, as far as the camera's view at its present zoom stays over the map: the
/// map's sides at the edges of the screen, and the first and last rows no further off than the character stands when
/// it is on them. A map narrower or shallower than the view keeps it on its middle.
void FitBoundsToMap(SceneBounds& bounds, const Engine::Tilemap& map, const GalleryCamera& camera);
/// Where the camera is to look for the character, at `character`, to stand where it is seen, within the camera's
/// bounds.
Vector3 FocusForCharacter(const GalleryCamera& camera, Vector3 character);

} // namespace TansyBrook
