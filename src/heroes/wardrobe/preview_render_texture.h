// The texture that the wardrobe's preview camera films into.
#pragma once

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {
class RenderTexture;
}

namespace TansyBrook {

/// On the object of a camera: while enabled, the camera draws into a texture of its own instead of the screen.
class PreviewRenderTexture final : public Component {
public:
    /// In pixels.
    Vector2Int Resolution{512, 512};

    /// None while disabled, or without a camera.
    const Ref<Engine::RenderTexture>& Texture() const { return _texture; }

    void SetUp();
    void CleanUp();

protected:
    void OnEnable() override { SetUp(); }
    void OnDisable() override { CleanUp(); }

private:
    Ref<Engine::RenderTexture> _texture;
};

} // namespace TansyBrook
