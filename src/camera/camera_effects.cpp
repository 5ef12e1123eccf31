/*
 * Changes a camera's whole picture in four independent ways: depth texture flags, a borrowed clear
 * colour, a lens quad given to the renderer and a pass over the full view. The last three undo
 * their work in OnDisable, while the depth flags stay as they were set.
 */
#include "camera/camera_effects.h"

#include <limits>

#include "engine/assets/assets.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/mesh.h"
#include "engine/render/screen_pass.h"
#include "engine/render/shader.h"
#include "engine/render/surface_batcher.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CameraDepthTextureModeSetter, Component) {
    FIELD(Mode);
}

DESCRIBE(CameraBackdrop, Component) {
    FIELD(Color);
}

DESCRIBE(CameraShadowDrawer, RenderSource) {}

DESCRIBE(CameraMaterialPostEffect, Component) {
    FIELD(Material);
}

Ref<Camera> CameraDepthTextureModeSetter::InnerCamera() {
    if (!_innerCamera)
        _innerCamera = Node()->GetComponent<Camera>();
    return _innerCamera;
}

void CameraDepthTextureModeSetter::SetDepthMode(int mode) {
    Mode = mode;
    InnerCamera()->DepthTextureModeFlags = mode;
}

void CameraBackdrop::LateUpdate() {
    // The brain that shows the virtual camera comes only once the camera it drives is switched on.
    if (!_camera) {
        const Ref<VirtualCamera> view = Node()->GetComponent<VirtualCamera>();
        const Ref<CameraBrain> brain = view ? view->Brain() : nullptr;
        const Ref<Camera> camera = brain ? brain->OutputCamera() : nullptr;
        if (!camera)
            return;
        // The camera's own colour is saved once, before the first overwrite. Saving it on a later
        // frame would record Color instead, and OnDisable could not give the original back.
        _camera = camera;
        _own = camera->BackgroundColor;
    }
    _camera->BackgroundColor = Color;
}

void CameraBackdrop::OnDisable() {
    // Clearing _camera makes the next run look the camera up and save its colour afresh. If none
    // was ever found, there is nothing to restore.
    if (const Ref<Camera> camera = std::exchange(_camera, nullptr))
        camera->BackgroundColor = _own;
}

void CameraShadowDrawer::OnEnable() {
    RenderSource::OnEnable();
    _translate = glm::translate(Matrix4(1), Vector3(0, 0, 1));
    _material = New<Material>(Assets::Current().Load<Shader>(ShaderName));
    // The corners run from -1 to 1, and the two triangles share the edge between corners 1 and 2
    // and wind the same way.
    _quad = New<Mesh>(
        std::vector<MeshVertex>{{{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}},
        std::vector<uint32_t>{0, 2, 1, 2, 3, 1});
}

void CameraShadowDrawer::OnDisable() {
    _material = nullptr;
    _quad = nullptr;
    RenderSource::OnDisable();
}

// The queued draw reads _material and _quad when it runs, not when it is queued, so it must run
// before OnDisable clears them. Cameras that do not see layer 0 get no quad.
void CameraShadowDrawer::Submit(const RenderView& view, std::vector<RenderItem>& items) {
    if (!view.Eye || !_material || !view.Eye->SeesLayer(0))
        return;
    // The offset is applied before the camera's transform, so the quad keeps its place in the
    // camera's own space as the camera moves and turns.
    const Matrix4 toWorld = view.Eye->Node()->LocalToWorld() * _translate;
    // Over all the world that the camera draws, and under the passes laid over its whole view.
    items.push_back(
        {.SortingOrder = std::numeric_limits<int>::max() - 1,
         .Distance = 1,
         .Draw = [this, toWorld](SurfaceBatcher& batcher) { batcher.AddMesh({_material}, *_quad, toWorld); }});
}

void CameraMaterialPostEffect::OnEnable() {
    _pass = Node()->AddComponent<ScreenPass>();
    // Values given to SetMaterial before this point were only stored in the fields; here they
    // reach the pass.
    _pass->Material = Material;
    _pass->Shape = Shape;
}

void CameraMaterialPostEffect::SetMaterial(const Ref<Engine::Material>& material, Engine::ScreenShaper shape) {
    Material = material;
    Shape = std::move(shape);
    if (const Ref<ScreenPass> pass = _pass) {
        pass->Material = material;
        // The pass gets a copy of the field, as the argument has already been moved from.
        pass->Shape = Shape;
    }
}

void CameraMaterialPostEffect::OnDisable() {
    if (_pass)
        _pass->Destroy();
    _pass = nullptr;
}

} // namespace TansyBrook
