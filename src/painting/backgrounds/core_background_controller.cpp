/*
 * Reads the camera through two callbacks after each frame's updates and passes its position and
 * zoom to the parallax layers. Initialize must come before displacement is enabled, since
 * LateUpdate then calls both callbacks.
 */
#include "painting/backgrounds/core_background_controller.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CoreBackgroundController, Component) {
    FIELD(Parallax);
}

CoreBackgroundController& CoreBackgroundController::Initialize(Callback<Vector2()> normalizedPosition,
                                                               Callback<float()> normalizedZoom) {
    _cameraPosition = std::move(normalizedPosition);
    _cameraZoom = std::move(normalizedZoom);
    return *this;
}

CoreBackgroundController& CoreBackgroundController::SetCameraDisplacementEnabled(bool enabled) {
    _isCameraDisplacementEnabled = enabled;
    return *this;
}

void CoreBackgroundController::UpdateState(float normalizedZoom, Vector2 normalizedPosition) {
    // Parallax takes the zoom reversed: 0.25 is passed as 0.75, and the 1 of ResetState as 0.
    Parallax.UpdateDisplacement(normalizedPosition, 1 - normalizedZoom);
    Parallax.UpdateScale(1 - normalizedZoom);
}

void CoreBackgroundController::LateUpdate() {
    if (_isCameraDisplacementEnabled)
        UpdateState(_cameraZoom(), _cameraPosition());
}

} // namespace TansyBrook
