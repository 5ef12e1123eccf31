// The texture that the wardrobe's preview camera films into.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {
class Camera;
class Material;
class Renderer;
class RenderTexture;
} // namespace Engine

namespace TansyBrook {

/// While enabled, the camera draws into a texture of its own instead of the screen. A renderer on the same object shows
/// that texture through a copy of its material, and gets its own material back when this is disabled.
class ApplyRenderTextureMaterialBehaviour final : public Component {
public:
    /// In pixels.
    Vector2Int Resolution{512, 512};
    /// The texture's format, chosen at each set-up: the device films into RGBA alone.
    Engine::TextureFormat Format = Engine::TextureFormat::Rgba;
    /// Whether the renderer stops drawing once the texture is gone.
    bool DisableRenderingOnCleanUp = false;
    /// The camera that films the preview; by default the one on this object.
    Weak<Engine::Camera> Camera;

    /// None while disabled, or without a camera.
    const Ref<Engine::RenderTexture>& Texture() const { return _texture; }

    void SetUp();
    void CleanUp();

protected:
    void OnCreate() override;
    void OnEnable() override { SetUp(); }
    void OnDisable() override { CleanUp(); }

private:
    DESCRIBED(ApplyRenderTextureMaterialBehaviour);

    Ref<Engine::Camera> FilmingCamera() const;

    Weak<Engine::Renderer> _renderer;
    Ref<Engine::Material> _ownMaterial;
    Ref<Engine::Material> _textureMaterial;
    Ref<Engine::RenderTexture> _texture;
};

} // namespace TansyBrook
