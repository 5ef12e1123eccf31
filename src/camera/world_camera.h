#pragma once

#include "engine/cameras/camera_brain.h"

namespace TansyBrook {

class CameraDepthTextureModeSetter;
class CameraShadowDrawer;

/// The camera of the world: its rendering camera, its room shadow lens and its brain, switched on and off together.
/// It shows the rooms, or a level in their place; a full-screen window over it keeps it off until it goes.
class WorldCamera final : public Component {
public:
    Ref<Engine::Camera> TargetCamera() const;
    Ref<CameraBrain> Brain() const;
    Ref<CameraDepthTextureModeSetter> DepthTextureModeSetter() const;
    Ref<CameraShadowDrawer> ShadowDrawer() const;
    /// Whether the camera is wanted; it draws while wanted and not covered.
    void SetActive(bool active);
    void SetCovered(bool covered);
    /// Asks the camera for a depth texture, or for none.
    void SetDepthRenderActive(bool active);

private:
    mutable Weak<Engine::Camera> _targetCamera;
    mutable Weak<CameraBrain> _brain;
    mutable Weak<CameraDepthTextureModeSetter> _depthTextureModeSetter;
    mutable Weak<CameraShadowDrawer> _shadowDrawer;
    bool _isWanted = false;
    bool _isCovered = false;

    void Refresh();
};

} // namespace TansyBrook
