#pragma once

#include "camera/parallax.h"
#include "engine/scene/component.h"
#include "runtime/objects/event.h"

namespace TansyBrook {

/// The root of a painting background; it moves the layers with the picture's camera. A zoom of 0 is closest.
class CoreBackgroundController final : public Component {
public:
    CoreBackgroundController& Initialize(Callback<Vector2()> normalizedPosition, Callback<float()> normalizedZoom);
    CoreBackgroundController& SetCameraDisplacementEnabled(bool enabled);
    void UpdateState(float normalizedZoom, Vector2 normalizedPosition);
    void ResetState() { UpdateState(1, Vector2(0)); }

    TansyBrook::Parallax Parallax;

private:
    void LateUpdate() override;

    Callback<Vector2()> _cameraPosition;
    Callback<float()> _cameraZoom;
    bool _isCameraDisplacementEnabled = false;
};

} // namespace TansyBrook
