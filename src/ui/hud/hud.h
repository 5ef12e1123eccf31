#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace TansyBrook {

class ICamera;
class WindowManager;

/// The canvas over the world and under the windows. It holds the widgets that are pinned to world objects and the icons
/// that fly outside any window, and converts points between the world, the screen and the UI.
class HUD final : public Component {
public:
    /// Makes the one HUD. Without a world camera, world points are seen through the UI's.
    static void Initialize(const Ref<ICamera>& worldCamera = nullptr);
    /// None before Initialize.
    static Ref<HUD> Instance();
    /// Does nothing before Initialize.
    static void SetVisible(bool visible);
    /// World points are seen through this camera, while it lasts, instead of the world camera: a scene that renders
    /// through a camera of its own sets it for as long as it is loaded. None goes back to the world camera.
    static void OverrideWorldCamera(const Ref<ICamera>& camera);
    static Ref<SceneObject> GetTransform() { return Instance()->Node(); }

    /// An instance of the template that stays over `target`.
    static Ref<SceneObject> Create(std::string_view path, const Ref<SceneObject>& target);
    template <class Widget>
    static Ref<Widget> Create(std::string_view path, const Ref<SceneObject>& target) {
        return Create(path, target)->GetComponent<Widget>();
    }

    static Vector2 WorldToScreenPosition(Vector3 world);
    /// The point of the UI's space at that place on the screen.
    static Vector3 ScreenToWorldPosition(Vector2 screen);
    static Vector3 WorldToUIWorldPosition(Vector3 world) { return ScreenToWorldPosition(WorldToScreenPosition(world)); }
    /// From fractions of the screen to the HUD's own space, whose origin is the centre.
    static Vector2 NormalizedToScreenPosition(Vector2 normalized);

    Weak<Engine::Canvas> Canvas;
    Weak<ICamera> WorldCamera;
    Weak<ICamera> WorldCameraOverride;
    Weak<Camera> UICamera;

private:
    LazyInject<WindowManager> _windowManager;
};

/// Keeps a widget of the HUD over a world object; when that is gone, the widget stays where it is.
class WidgetTargetFollower final : public Component {
public:
    void Initialize(const Ref<SceneObject>& target) { _target = target; }
    /// The object the widget stands over; none once it is gone.
    Ref<SceneObject> Target() const { return _target; }

    /// Keeps the whole widget inside its parent...
    bool RestrictByScreen = true;
    /// ...and this far from its edges, in the parent's units, as far as the widget's size allows.
    float EdgeMargin = 0;

private:
    void LateUpdate() override;

    Weak<SceneObject> _target;
};

} // namespace TansyBrook
