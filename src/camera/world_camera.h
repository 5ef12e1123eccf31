#pragma once

#include "engine/cameras/camera_brain.h"

namespace TansyBrook {

/// The camera of the world: its rendering camera and its brain, switched on and off together.
class WorldCamera final : public Component {
public:
    Ref<Engine::Camera> TargetCamera() const;
    Ref<CameraBrain> Brain() const;
    void SetActive(bool active);

private:
    mutable Weak<Engine::Camera> _targetCamera;
    mutable Weak<CameraBrain> _brain;
};

} // namespace TansyBrook
