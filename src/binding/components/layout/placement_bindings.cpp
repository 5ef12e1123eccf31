// Bindings that place, size and scale their node.
#include "binding/scene/binding.h"
#include "engine/animation/tweens.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

/// Hands the value to one setter of its node.
template <class T, auto Set>
struct NodeSetterBinding : PropertyBinding<T> {
    void Apply(const T& value) override { std::invoke(Set, *this->Node(), value); }
};

void SetWidth(SceneObject& node, float width) {
    node.SetSizeDelta({width, node.SizeDelta().y});
}

void SetUniformScale(SceneObject& node, float scale) {
    node.SetLocalScale(Vector3(scale));
}

void SetRightAnchor(SceneObject& node, float share) {
    node.SetAnchorMax({share, node.AnchorMax().y});
    node.SetAnchoredPosition({});
}

void SetSideAnchors(SceneObject& node, float share) {
    node.SetAnchorMin({share, node.AnchorMin().y});
    SetRightAnchor(node, share);
}

void SnapTo(SceneObject& node, const Weak<SceneObject>& target) {
    if (target)
        node.SetPosition(target->Position());
}

struct LocalPositionBinding final : NodeSetterBinding<Vector3, &SceneObject::SetLocalPosition> {};
struct WidthBinding final : NodeSetterBinding<float, SetWidth> {};
struct ScaleBinding final : NodeSetterBinding<float, SetUniformScale> {};
struct RelativeWidthBinding final : NodeSetterBinding<float, SetRightAnchor> {};
struct RelativeHorizontalPositionBinding final : NodeSetterBinding<float, SetSideAnchors> {};
struct SnapToSceneObjectBinding final : NodeSetterBinding<Weak<SceneObject>, SnapTo> {};
DESCRIBE(LocalPositionBinding, Binding) {}
DESCRIBE(WidthBinding, Binding) {}
DESCRIBE(ScaleBinding, Binding) {}
DESCRIBE(RelativeWidthBinding, Binding) {}
DESCRIBE(RelativeHorizontalPositionBinding, Binding) {}
DESCRIBE(SnapToSceneObjectBinding, Binding) {}

struct PositionBinding final : PropertyBinding<Vector3> {
    void Apply(const Vector3& position) override { Node()->SetPosition(position + Offset); }

    Vector3 Offset{0};
};
DESCRIBE(PositionBinding, Binding) {
    FIELD(Offset);
}

/// The value is the share of the way from Min to Max, on each axis.
struct RelativePositionBinding final : PropertyBinding<Vector2> {
    void Apply(const Vector2& share) override {
        Node()->SetAnchoredPosition(glm::mix(Min, Max, glm::clamp(share, 0.0f, 1.0f)));
    }

    Vector2 Min{0};
    Vector2 Max{0};
};
DESCRIBE(RelativePositionBinding, Binding) {
    FIELD(Min);
    FIELD(Max);
}

/// The value is in screen pixels.
struct AnchoredUnscaledPositionBinding final : PropertyBinding<Vector2> {
    void Apply(const Vector2& pixels) override {
        const Ref<Canvas> canvas = Canvas::RootOf(TargetCanvas ? *TargetCanvas->Node() : *Node());
        Node()->SetAnchoredPosition(pixels / canvas->ScaleFactor());
    }

    /// By default the one it is on.
    Weak<Canvas> TargetCanvas;
};
DESCRIBE(AnchoredUnscaledPositionBinding, Binding) {
    FIELD(TargetCanvas);
}

/// A value that may be meant for a screen of 1920 x 1080.
struct ScreenScaledBinding : PropertyBinding<Vector2> {
    Vector2 Scaled(Vector2 value) const {
        const Vector2 ratio = Vector2(Screen::Size()) / Vector2(1920, 1080);
        return BasedOn1080P ? value * std::min(ratio.x, ratio.y) : value;
    }

    bool BasedOn1080P = true;
};
DESCRIBE(ScreenScaledBinding, Binding) {
    FIELD(BasedOn1080P);
}

struct OffsetBinding final : ScreenScaledBinding {
    void Apply(const Vector2& offset) override { Tweens::MoveAnchored(Node(), Scaled(offset), 0); }
};
DESCRIBE(OffsetBinding, ScreenScaledBinding) {}

/// The image is sliced unless the size is square.
class PreferedSizeBinding final : public ScreenScaledBinding {
    void Apply(const Vector2& value) override {
        const Vector2 size = Scaled(value);
        _element->SetPreferredHeight(size.y);
        _element->SetPreferredWidth(size.x);
        _image->SetType(std::trunc(size.x) == std::trunc(size.y) ? ImageType::Simple : ImageType::Sliced);
    }

    Sibling<LayoutElement> _element{this};
    Sibling<Image> _image{this};
};
DESCRIBE(PreferedSizeBinding, ScreenScaledBinding) {}

class AspectRatioFitterFloatBinding final : public PropertyBinding<float> {
    void Apply(const float& ratio) override { _fitter->SetAspectRatio(ratio); }

    Sibling<AspectRatioFitter> _fitter{this};
};
DESCRIBE(AspectRatioFitterFloatBinding, Binding) {}

/// The number of rows of a grid that has a number of rows, and else of columns.
class GridLayoutConstraintBinding final : public PropertyBinding<int> {
public:
    int MinConstraint = 1;
    int MaxConstraint = 1;

private:
    void Apply(const int& value) override {
        if (!_grid)
            return;
        const int count = std::max(1, value < MinConstraint ? MinConstraint : std::min(value, MaxConstraint));
        if (_grid->Rows() > 0 && _grid->Columns() <= 0)
            _grid->SetRows(count);
        else
            _grid->SetColumns(count);
    }

    OptionalSibling<GridLayoutGroup> _grid{this};
};
DESCRIBE(GridLayoutConstraintBinding, Binding) {
    FIELD(MinConstraint);
    FIELD(MaxConstraint);
}

struct ScaleState {
    int Key = 0;
    Vector3 Scale{1};
};
DESCRIBE(ScaleState) {
    FIELD(Key);
    FIELD(Scale);
}

/// Follows changes only: the value found at the bind is not applied.
class SByteStateScaleBinding final : public Binding {
public:
    std::vector<ScaleState> States;

private:
    void Bind() override {
        _state = FindProperty(Path);
        if (_state)
            Listen(_state, _state->OnChange, &SByteStateScaleBinding::Follow);
    }

    void Unbind() override { _state = nullptr; }

    void Follow() {
        const int key = SaturatingCast<int>(_state->GetFloatValue());
        if (const auto state = std::ranges::find(States, key, &ScaleState::Key); state != States.end())
            Node()->SetLocalScale(state->Scale);
    }

    Ref<PropertyBase> _state;
};
DESCRIBE(SByteStateScaleBinding, Binding) {
    FIELD(States);
}

/// Grows or shrinks until its node has the world scale of the bound one.
class LossyScaleUpdateBinding final : public PropertyBinding<Weak<SceneObject>> {
public:
    /// How far the scale moves in a fiftieth of a second.
    float Speed = 0;

private:
    static constexpr float StepsPerSecond = 50;

    void Apply(const Weak<SceneObject>&) override {}

    void Update() override {
        const float ownScale = Node()->WorldScale().x;
        if (!_property || !_property->GetValue() || ownScale == 0)
            return;
        const Vector3 scale = Node()->LocalScale();
        const Vector3 wanted = scale * (_property->GetValue()->WorldScale().x / ownScale);
        if (const float distance = glm::distance(scale, wanted); distance > 0)
            Node()->SetLocalScale(Lerp(scale, wanted, Speed * StepsPerSecond * Time::Delta() / distance));
    }
};
DESCRIBE(LossyScaleUpdateBinding, Binding) {
    FIELD(Speed);
}

/// Moves the bound world point as its node is dragged; a PositionBinding on the same path moves the node with it.
class DragPositionBinding final : public PropertyBinding<Vector3>, public IDragHandler {
    void Apply(const Vector3&) override {}

    void OnDrag(const Ref<PointerEventData>& event) override {
        if (!_property)
            return;
        const Ref<Camera> camera = Canvas::RootOf(*Node())->EventCamera();
        const Vector2 screen = camera ? camera->WorldToScreenPoint(_property->GetValue()) : _property->GetValue();
        if (const std::optional<Vector2> local = ScreenToLocalPoint(*Node(), screen + event->Delta))
            Ref(_property)->SetValue(Node()->TransformPoint({*local, 0}));
    }
};
DESCRIBE(DragPositionBinding, Binding) {}

} // namespace
} // namespace TansyBrook
