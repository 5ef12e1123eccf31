// Components on a camera that change what it shows as a whole.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_source.h"
#include "engine/render/screen_shape.h"

namespace Engine {
class Mesh;
class ScreenPass;
} // namespace Engine

namespace TansyBrook {

/// Asks the camera on its object for the textures of DepthTextureMode that Mode names, from its start on.
class CameraDepthTextureModeSetter final : public Component {
public:
    void SetDepthMode(int mode);

    /// Flags of DepthTextureMode.
    int Mode = int(DepthTextureMode::Depth);

private:
    void OnStart() override { SetDepthMode(Mode); }
    Ref<Camera> InnerCamera();

    Weak<Camera> _innerCamera;
};

/// While it runs, the camera that the virtual camera on its object is seen through clears to Color instead of its own
/// background, so that what lies past the edges of a level belongs to its world; the camera gets its own colour back
/// when this stops.
class CameraBackdrop final : public Component {
public:
    Engine::Color Color = Engine::Color::Black();

private:
    void LateUpdate() override;
    void OnDisable() override;

    Weak<Camera> _camera;
    Engine::Color _own;
};

/// Lays the room's shadow lens, the shader "Room/ShadowLens", one unit in front of every camera that draws: a 2 x 2
/// quad that darkens the edges of the view as a lens does.
class CameraShadowDrawer final : public RenderSource {
public:
    static constexpr const char* ShaderName = "Room/ShadowLens";

    void Submit(const RenderView& view, std::vector<RenderItem>& items) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Mesh> _quad;
    Ref<Material> _material;
    Matrix4 _translate{1};
};

/// Draws Material over the whole view of the camera on its object once the camera has drawn.
class CameraMaterialPostEffect final : public Component {
public:
    /// Also once the component runs. The shape, when given, tells where the material has work to do.
    void SetMaterial(const Ref<Engine::Material>& material, Engine::ScreenShaper shape = {});

    Ref<Engine::Material> Material;
    Engine::ScreenShaper Shape;

private:
    void OnEnable() override;
    void OnDisable() override;

    Weak<ScreenPass> _pass;
};

} // namespace TansyBrook
