/*
 * Renders screenshots on demand and answers which way the screen is turned, from one shared
 * ScreenOrientationSettings value that the setters replace as a whole.
 */
#include "view/layout/screen_utils.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/task.h"

namespace TansyBrook::ScreenUtils {

Ref<RenderTexture> TakeScreenshot(Camera& camera, int32_t mask) {
    const auto shot = New<RenderTexture>(Screen::Size(), true);
    const Ref<RenderTexture> ownTarget = std::exchange(camera.Target, shot);
    const int32_t ownMask = std::exchange(camera.CullingMask, mask);
    // Runs on every way out, so the camera gets its own target and mask back even if Render
    // throws.
    const Finally restore([&] {
        camera.Target = ownTarget;
        camera.CullingMask = ownMask;
    });
    camera.Render();
    return shot;
}

ScreenOrientationSettings GetScreenOrientation() {
    using enum ScreenOrientation;
    // A copy: the stored value stays on AutoRotation, so a later call follows a resized window.
    ScreenOrientationSettings settings = GameLocal<ScreenOrientationSettings>();
    if (settings.Orientation != AutoRotation)
        return settings;
    const bool mayLie = settings.AutorotateToLandscapeLeft || settings.AutorotateToLandscapeRight;
    const bool mayStand = settings.AutorotateToPortrait || settings.AutorotateToPortraitUpsideDown;
    // With all four directions allowed, 1920 by 1080 gives LandscapeLeft and a square window gives
    // Portrait. With none allowed the result is Portrait.
    if (mayLie && (!mayStand || Screen::Width() > Screen::Height()))
        settings.Orientation = settings.AutorotateToLandscapeLeft ? LandscapeLeft : LandscapeRight;
    else
        settings.Orientation = settings.AutorotateToPortrait || !mayStand ? Portrait : PortraitUpsideDown;
    return settings;
}

void SetScreenOrientation(const ScreenOrientationSettings& settings) {
    GameLocal<ScreenOrientationSettings>() = settings;
}

void SetScreenOrientation(bool horizontal, bool vertical) {
    SetScreenOrientation({ScreenOrientation::AutoRotation, horizontal, horizontal, vertical, vertical});
}

} // namespace TansyBrook::ScreenUtils
