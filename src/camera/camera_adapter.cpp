/*
 * Describes both adapters and finds the rendering camera behind a virtual one.
 */
#include "camera/camera_adapter.h"

#include "engine/cameras/camera_brain.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(EngineCameraAdapter, Component) {
    FIELD(Camera);
}

DESCRIBE(VirtualCameraAdapter, Component) {
    FIELD(Camera);
}

Ref<Engine::Camera> VirtualCameraAdapter::RealCamera() const {
    // A failed search is not remembered, so calls made before a brain drives the camera simply try
    // again.
    if (!_realCamera) {
        if (const Ref<CameraBrain> brain = Camera->Brain())
            _realCamera = brain->OutputCamera();
    }
    return _realCamera;
}

} // namespace TansyBrook
