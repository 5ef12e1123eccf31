/*
 * Combines two independent wishes, wanted and covered, into one on-off state for the parts on this
 * node. Both setters store their flag and go through Refresh, so they may come in any order. The
 * parts are looked up on first use and remembered.
 */
#include "camera/world_camera.h"

#include "camera/camera_effects.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(WorldCamera, Component) {}

Ref<Engine::Camera> WorldCamera::TargetCamera() const {
    // The lookup runs again while the remembered reference is empty, so a component added later is
    // still found.
    if (!_targetCamera)
        _targetCamera = Node()->GetComponent<Engine::Camera>();
    return _targetCamera;
}

Ref<CameraBrain> WorldCamera::Brain() const {
    if (!_brain)
        _brain = Node()->GetComponent<CameraBrain>();
    return _brain;
}

Ref<CameraDepthTextureModeSetter> WorldCamera::DepthTextureModeSetter() const {
    if (!_depthTextureModeSetter)
        _depthTextureModeSetter = Node()->GetComponent<CameraDepthTextureModeSetter>();
    return _depthTextureModeSetter;
}

Ref<CameraShadowDrawer> WorldCamera::ShadowDrawer() const {
    if (!_shadowDrawer)
        _shadowDrawer = Node()->GetComponent<CameraShadowDrawer>();
    return _shadowDrawer;
}

void WorldCamera::SetActive(bool active) {
    _isWanted = active;
    Refresh();
}

void WorldCamera::SetCovered(bool covered) {
    _isCovered = covered;
    Refresh();
}

void WorldCamera::Refresh() {
    // Uncovering a camera that nobody wants leaves it off.
    const bool active = _isWanted && !_isCovered;
    TargetCamera()->SetEnabled(active);
    // A rig without the lens simply has none to switch.
    if (const Ref<CameraShadowDrawer> drawer = ShadowDrawer())
        drawer->SetEnabled(active);
    // Camera and brain are used without a check, so both must be on the node.
    Brain()->SetEnabled(active);
}

void WorldCamera::SetDepthRenderActive(bool active) {
    DepthTextureModeSetter()->SetDepthMode(int(active ? DepthTextureMode::Depth : DepthTextureMode::None));
}

} // namespace TansyBrook
