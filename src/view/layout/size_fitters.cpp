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

/// Scales its node down around its pivot, never up, so that the whole of it lies inside its parent less Margin on each
/// side: a card that grows taller than the screen shrinks and keeps its title and close button in view.
class FitInParent final : public Component {
public:
    float Margin = 48;

private:
    void LateUpdate() override {
        const auto parent = Node()->Parent();
        if (!parent || parent->Size().x <= 0 || Node()->Size().x <= 0 || Node()->Size().y <= 0)
            return;
        const auto corners = parent->WorldCorners();
        const Vector2 low(corners[0]), high(corners[2]);
        // World units per unit of the parent's rect, which are the node's own at a scale of one.
        const float unit = (high.x - low.x) / parent->Size().x;
        if (unit <= 0)
            return;
        const Vector2 pivot(Node()->Position());
        const Vector2 below = (pivot - low) / unit - Margin, above = (high - pivot) / unit - Margin;
        const Rect rect = Node()->LocalRect();
        float scale = 1;
        const auto limit = [&scale](float room, float extent) {
            if (extent > 0)
                scale = std::min(scale, std::max(room, 0.0f) / extent);
        };
        limit(below.x, -rect.x);
        limit(below.y, -rect.y);
        limit(above.x, rect.x + rect.width);
        limit(above.y, rect.y + rect.height);
        scale = std::max(scale, 0.1f);
        if (Node()->LocalScale() != Vector3(scale, scale, 1))
            Node()->SetLocalScale(Vector3(scale, scale, 1));
    }
};
DESCRIBE(FitInParent, Component) {
    FIELD(Margin);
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
