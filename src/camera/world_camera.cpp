#include "camera/world_camera.h"

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(WorldCamera, Component) {}

Ref<Engine::Camera> WorldCamera::TargetCamera() const {
    if (!_targetCamera)
        _targetCamera = Node()->GetComponent<Engine::Camera>();
    return _targetCamera;
}

Ref<CameraBrain> WorldCamera::Brain() const {
    if (!_brain)
        _brain = Node()->GetComponent<CameraBrain>();
    return _brain;
}

void WorldCamera::SetActive(bool active) {
    TargetCamera()->SetEnabled(active);
    // TODO(rooms/world): the room shadow drawer follows the camera here, and depth rendering is asked for through the
    // depth-texture setter.
    Brain()->SetEnabled(active);
}

} // namespace TansyBrook
