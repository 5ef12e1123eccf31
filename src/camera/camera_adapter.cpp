#include "camera/camera_adapter.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(EngineCameraAdapter, Component) {
    FIELD(Camera);
}

} // namespace TansyBrook
