#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// Makes the world camera from its template, names it "WorldCamera", and binds its `WorldCamera` and, made at once,
/// its `GalleryRaycaster`.
void InstallWorldCamera(Container& container, const std::string& cameraTemplate);
/// The same with a camera that is already made, under the world's root.
void InstallWorldCamera(Container& container, const Ref<SceneObject>& camera);

} // namespace TansyBrook
