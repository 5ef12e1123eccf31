#pragma once

#include <string>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Makes the world camera from its template, names it "WorldCamera", and binds its `WorldCamera` and, made at once,
/// its `GalleryRaycaster`.
void InstallWorldCamera(Container& container, const std::string& cameraTemplate);

} // namespace TansyBrook
