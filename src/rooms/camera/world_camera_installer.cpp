/*
 * Both forms end in the second, which puts two components of a camera object into the container;
 * the first only makes that object from a template.
 */
#include "rooms/camera/world_camera_installer.h"

#include "camera/world_camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "rooms/camera/gallery_raycaster.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallWorldCamera(Container& container, const std::string& cameraTemplate) {
    InstallWorldCamera(container, Template::Load(cameraTemplate)->Instantiate(nullptr, &container));
}

// The camera must not be null, as it is used at once.
void InstallWorldCamera(Container& container, const Ref<SceneObject>& camera) {
    camera->SetName("WorldCamera");
    container.BindInstance(camera->GetComponent<WorldCamera>());
    container.BindInstance(camera->GetComponent<GalleryRaycaster>()).Eager();
}

} // namespace TansyBrook
