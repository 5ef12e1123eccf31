/*
 * Gives a texture a framebuffer, and a depth buffer if asked for, the first time it is bound as a
 * target; later binds reuse them. Clearing, blitting and reading back all go through the device's
 * current target and leave this texture as that target, so whoever draws elsewhere next must set
 * their own.
 */
#include "engine/render/render_texture.h"

#include <epoxy/gl.h>

#include "engine/render/material.h"
#include "engine/render/render_device.h"
#include "engine/render/ui_batcher.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(RenderTexture, Texture) {}

RenderTexture::RenderTexture(Vector2Int size, bool withDepth, TextureFilter filter)
    : Texture(DeviceOnly{}, size, {.Filter = filter}), _withDepth(withDepth) {}

void RenderTexture::Clear(Color color) {
    RenderDevice& device = RenderDevice::Get();
    device.SetTarget(this);
    device.Clear(color);
}

void RenderTexture::Blit(const Ref<Texture>& source, const Ref<Material>& material) {
    RenderDevice::Get().SetTarget(this);
    // A shared material must keep its own blend and depth settings, so the two changes below go to
    // a clone.
    const Ref<Material> replacing = material ? material->Clone() : New<Material>();
    replacing->Blend = BlendMode::Opaque;
    replacing->DepthTest = false;
    UiMesh mesh;
    mesh.UseTexture(source);
    // With the identity matrix these are clip coordinates: from -1, a width of 2 reaches 1, which
    // covers the whole target.
    mesh.AddQuad({-1, -1, 2, 2}, Color32::From(Color::White()));
    UiBatcher batcher(Matrix4(1), Size(), false);
    batcher.Add(mesh, {.Bounds = mesh.Bounds(), .Surface = replacing});
    batcher.Flush();
}

Pixmap RenderTexture::ReadPixels() {
    RenderDevice::Get().SetTarget(this);
    Pixmap result = Pixmap::Filled(Size(), {});
    // Four bytes a pixel make each row a multiple of 4, which suits OpenGL's default pack
    // alignment at any width.
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, result.Pixels.data());
    return result;
}

void RenderTexture::BindAsTarget(GlNames& names) {
    // Whatever is drawn next may change it.
    Restamp();
    if (_framebuffer)
        return glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    Bind(names);
    _framebuffer = names.Create(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, DeviceId(), 0);
    if (_withDepth) {
        _depth = names.Create(GlKind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Id());
    }
    // New texture storage has undefined contents, so the first bind makes it transparent.
    constexpr float Transparent[4] = {};
    glClearBufferfv(GL_COLOR, 0, Transparent);
}

unsigned RenderTexture::Framebuffer(GlNames& names) {
    // It may be copied into.
    Restamp();
    if (!_framebuffer)
        BindAsTarget(names);
    // The first call also leaves this framebuffer bound; later ones change no binding.
    return _framebuffer.Id();
}

} // namespace Engine
