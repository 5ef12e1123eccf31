#pragma once

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace TansyBrook {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// How the screen is turned, and which ways it may turn by itself.
struct ScreenOrientationSettings {
    ScreenOrientation Orientation = ScreenOrientation::AutoRotation;
    bool AutorotateToLandscapeLeft = true;
    bool AutorotateToLandscapeRight = true;
    bool AutorotateToPortrait = true;
    bool AutorotateToPortraitUpsideDown = true;
};

namespace ScreenUtils {

/// What the camera sees of the layers in `mask`, at the size of the screen.
Ref<RenderTexture> TakeScreenshot(Camera& camera, int32_t mask);

/// A window does not turn: the orientation is the one that was set or, with auto-rotation, follows the window's shape.
ScreenOrientationSettings GetScreenOrientation();
void SetScreenOrientation(const ScreenOrientationSettings& settings);
/// Auto-rotation, to both landscape and to both portrait orientations.
void SetScreenOrientation(bool horizontal, bool vertical);

} // namespace ScreenUtils
} // namespace TansyBrook
