/*
 * Turns a camera towards a texture made here and, where the object has a renderer, shows that
 * texture through a cloned material. OnCreate remembers the renderer and its own material;
 * enabling runs SetUp, and disabling runs CleanUp, which undoes the redirection. SetUp starts with
 * CleanUp, so it can be run again, for instance after Resolution has changed.
 */
#include "heroes/wardrobe/preview_render_texture.h"

#include "core/logging/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ApplyRenderTextureMaterialBehaviour, Component) {
    FIELD(Resolution);
    FIELD(DisableRenderingOnCleanUp);
    FIELD(Camera);
}

void ApplyRenderTextureMaterialBehaviour::OnCreate() {
    if (const Ref<Renderer> renderer = Node()->GetComponent<Renderer>()) {
        _renderer = renderer;
        // Taken before SetUp swaps the material, so that each clone and each restore starts from
        // the renderer's own one and not from an earlier clone.
        _ownMaterial = renderer->Material;
    }
}

Ref<Camera> ApplyRenderTextureMaterialBehaviour::FilmingCamera() const {
    if (const Ref<Engine::Camera> camera = Camera)
        return camera;
    return Node()->GetComponent<Engine::Camera>();
}

void ApplyRenderTextureMaterialBehaviour::SetUp() {
    CleanUp();
    // The device films into its usual format alone.
    Format = TextureFormat::Rgba;
    const Ref<Engine::Camera> camera = FilmingCamera();
    if (!camera) {
        Log::Error(fmt::format("The preview '{}' has no camera to film it", Node()->Path()));
        return;
    }
    const Ref<Renderer> renderer = _renderer;
    // A renderer is optional: without one the camera still films, and the result is reached
    // through Texture().
    if (renderer && !_ownMaterial) {
        Log::Error(fmt::format("The preview '{}' has no material to show its texture", Node()->Path()));
        return;
    }
    // The checks come before the texture is made, so a refused size such as 512 by 0 leaves the
    // camera and the material as CleanUp left them.
    if (Resolution.x <= 0 || Resolution.y <= 0) {
        Log::Error(fmt::format("The preview '{}' has no size", Node()->Path()));
        return;
    }
    _texture = New<RenderTexture>(Resolution, true);
    camera->Target = _texture;
    if (renderer) {
        renderer->SetEnabled(true);
        // The texture goes into a clone, so whatever else uses the same material keeps its look.
        _textureMaterial = _ownMaterial->Clone();
        _textureMaterial->SetTexture("_MainTex", _texture);
        renderer->Material = _textureMaterial;
    }
}

void ApplyRenderTextureMaterialBehaviour::CleanUp() {
    if (const Ref<Renderer> renderer = _renderer) {
        renderer->Material = _ownMaterial;
        if (DisableRenderingOnCleanUp)
            renderer->SetEnabled(false);
    }
    // The local link keeps the texture alive for the comparison below, which spares a camera that
    // has since been given another target.
    const Ref<RenderTexture> texture = std::exchange(_texture, nullptr);
    if (const Ref<Engine::Camera> camera = Node() ? FilmingCamera() : nullptr; camera && camera->Target == texture)
        camera->Target = nullptr;
    _textureMaterial = nullptr;
}

} // namespace TansyBrook
