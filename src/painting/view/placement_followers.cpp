// Bindings that tie the picture's world to the animations of the screen's interface.
#include "binding/scene/binding.h"
#include "engine/render/camera.h"
#include "painting/backgrounds/core_background_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// Keeps the easel behind its own object as that moves over the screen.
class ImagePlacementMoverBehaviour final : public BaseBinding {
public:
    /// The name of the object whose camera draws the interface.
    std::string UICameraTag;
    std::string ImagePlacementCameraPath;
    /// Leads to a child of the easel.
    std::string EaselPath;

private:
    void OnCreate() override {
        for (const Ref<Camera>& camera : Camera::All()) {
            if (camera->Node()->Name() == UICameraTag)
                _uiCamera = camera;
        }
    }
    void Bind() override {
        _pictureCamera = Watch<Weak<Camera>>(ImagePlacementCameraPath);
        _onEasel = Watch<Weak<SceneObject>>(EaselPath);
    }
    void Unbind() override {
        _pictureCamera = nullptr;
        _onEasel = nullptr;
    }
    void LateUpdate() override {
        const Ref<Camera> camera = _pictureCamera ? _pictureCamera->GetValue() : nullptr;
        const Ref<SceneObject> easel = _onEasel && _onEasel->GetValue() ? _onEasel->GetValue()->Parent() : nullptr;
        const Vector3 position = Node()->Position();
        if (!_uiCamera || !camera || !easel || position == _previousPosition)
            return;
        const Vector2 target = camera->ViewportToWorldPoint(_uiCamera->WorldToViewportPoint(position));
        easel->SetPosition({target, easel->Position().z});
        easel->SetLocalRotation(Node()->LocalRotation());
        _previousPosition = position;
    }

    Weak<Camera> _uiCamera;
    Ref<Property<Weak<Camera>>> _pictureCamera;
    Ref<Property<Weak<SceneObject>>> _onEasel;
    Vector3 _previousPosition{0};
};

DESCRIBE(ImagePlacementMoverBehaviour, BaseBinding) {
    FIELD(UICameraTag);
    FIELD(ImagePlacementCameraPath);
    FIELD(EaselPath);
}

/// Hands the background a position and a zoom that a clip animates, whenever they change.
class CoreParallaxControlBehaviour final : public BaseBinding {
public:
    std::string CoreBackgroundPath;
    Vector2 NormalizedPosition{0, 0};
    float NormalizedZoom = 0;

private:
    void Bind() override { _background = Watch<Weak<CoreBackgroundController>>(CoreBackgroundPath); }
    void Unbind() override { _background = nullptr; }
    void LateUpdate() override {
        const Vector3 state(NormalizedPosition, NormalizedZoom);
        if (!_previous) {
            _previous = state;
        } else if (state != *_previous && _background && _background->GetValue()) {
            _background->GetValue()->UpdateState(NormalizedZoom, NormalizedPosition);
            _previous = state;
        }
    }

    Ref<Property<Weak<CoreBackgroundController>>> _background;
    /// None until the first frame, whose values are not passed on.
    std::optional<Vector3> _previous;
};

DESCRIBE(CoreParallaxControlBehaviour, BaseBinding) {
    FIELD(CoreBackgroundPath);
    FIELD(NormalizedPosition);
    FIELD(NormalizedZoom);
}

} // namespace TansyBrook
