#include "heroes/wardrobe/preview_render_texture.h"

#include "core/logging/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PreviewRenderTexture, Component) {
    FIELD(Resolution);
}

void PreviewRenderTexture::SetUp() {
    CleanUp();
    const Ref<Camera> camera = Node()->GetComponent<Camera>();
    if (!camera) {
        Log::Error(fmt::format("The preview '{}' has no camera to film it", Node()->Path()));
        return;
    }
    if (Resolution.x <= 0 || Resolution.y <= 0) {
        Log::Error(fmt::format("The preview '{}' has no size", Node()->Path()));
        return;
    }
    _texture = New<RenderTexture>(Resolution, true);
    camera->Target = _texture;
}

void PreviewRenderTexture::CleanUp() {
    const Ref<RenderTexture> texture = std::exchange(_texture, nullptr);
    if (!texture)
        return;
    if (const Ref<SceneObject> node = Node())
        if (const Ref<Camera> camera = node->GetComponent<Camera>(); camera && camera->Target == texture)
            camera->Target = nullptr;
}

} // namespace TansyBrook
