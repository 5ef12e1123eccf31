// Components that size, scale or switch their node by the room there is.
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Makes its node as large as Content, but no larger than Fitter.
class MaxRectLayoutFitter final : public LayoutController {
public:
    void Arrange(LayoutAxis) override {
        if (Fitter && Content)
            Node()->SetSize(glm::min(Fitter->Size(), Content->Size()));
    }

    Weak<SceneObject> Fitter;
    Weak<SceneObject> Content;

private:
    void LateUpdate() override { Arrange(Horizontal); }
};
DESCRIBE(MaxRectLayoutFitter, Component) {
    FIELD(Fitter);
    FIELD(Content);
}

/// Keeps the AspectRatioFitter of its node at the proportions of the image's sprite.
class AutoAspectRatio final : public Component {
    void LateUpdate() override {
        const Vector2 size = Node()->GetComponent<Image>()->NativeSize();
        if (size.y > 0 && std::exchange(_size, size) != size)
            Node()->GetComponent<AspectRatioFitter>()->SetAspectRatio(size.x / size.y);
    }

    Vector2 _size{0};
};
DESCRIBE(AutoAspectRatio, Component) {}

enum class SwitchAxis { Horizontal, Vertical };
DESCRIBE_ENUM(SwitchAxis, Horizontal, Vertical);

/// Shows one of two nodes, by whether its own is larger than TargetSize.
class RectTrasformSizeSwitcher final : public Component {
public:
    SwitchAxis Axis = SwitchAxis::Horizontal;
    float TargetSize = 0;
    bool Invert = false;
    Weak<SceneObject> TrueSceneObject;
    Weak<SceneObject> FalseSceneObject;

private:
    void OnEnable() override { _isStale = true; }
    void OnRectChanged() override { _isStale = true; }

    void LateUpdate() override {
        if (!std::exchange(_isStale, false))
            return;
        const bool isOn = (Node()->Size()[static_cast<int>(Axis)] > TargetSize) != Invert;
        TrueSceneObject->SetActive(isOn);
        FalseSceneObject->SetActive(!isOn);
    }

    bool _isStale = false;
};
DESCRIBE(RectTrasformSizeSwitcher, Component) {
    FIELD(Axis);
    FIELD(TargetSize);
    FIELD(Invert);
    FIELD(TrueSceneObject);
    FIELD(FalseSceneObject);
}

/// Undoes the scale that its parent has at the start.
class ScaleSetter final : public Component {
    void OnStart() override {
        const Vector3 scale = Node()->Parent()->LocalScale();
        if (scale.x != 0 && scale.y != 0 && scale.z != 0)
            Node()->SetLocalScale(1.0f / scale);
    }
};
DESCRIBE(ScaleSetter, Component) {}

} // namespace
} // namespace TansyBrook
