#pragma once

#include "engine/render/texture.h"

namespace Engine {

class Material;

/// A texture that is drawn into, by a camera or by Blit. Its pixels live only on the device.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vector2Int size, bool withDepth = false, TextureFilter filter = TextureFilter::Linear);

    void Clear(Color color);
    /// Replaces the contents with `source`, stretched. A material whose shader includes "Graphic" gets the source as
    /// _MainTex.
    void Blit(const Ref<Texture>& source, const Ref<Material>& material = nullptr);
    /// Waits for the drawing to finish, so it is slow.
    Pixmap ReadPixels() override;

    /// Makes this the target of the draw calls that follow.
    void BindAsTarget(GlNames& names);
    /// The framebuffer that draws into it, made at the first call; for copies from and to it.
    unsigned Framebuffer(GlNames& names);

private:
    bool _withDepth;
    GlName _framebuffer;
    GlName _depth;
};

} // namespace Engine
