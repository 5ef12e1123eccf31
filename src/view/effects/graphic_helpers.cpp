// Small components around the graphics of a template.
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Draws nothing, and takes the pointer over its rectangle.
struct UiCollider : Graphic {
    void BuildMesh(UiMesh&) override {}
};
DESCRIBE(UiCollider, Graphic) {}

struct TransparentGraphic final : UiCollider {
    TransparentGraphic() { SetAlpha(0); }
};
DESCRIBE(TransparentGraphic, UiCollider) {}

/// Keeps Target active only while the nearest canvas group is more opaque than Threshold.
class TurnOffWhenAlphaLessThreshold final : public Component {
public:
    Weak<SceneObject> Target;
    float Threshold = 0.5f;

private:
    void LateUpdate() override {
        if (!_group)
            _group = Node()->GetComponentInParent<CanvasGroup>();
        if (_group && std::exchange(_alpha, _group->Alpha()) != _group->Alpha())
            Target->SetActive(*_alpha > Threshold);
    }

    Weak<CanvasGroup> _group;
    std::optional<float> _alpha;
};
DESCRIBE(TurnOffWhenAlphaLessThreshold, Component) {
    FIELD(Target);
    FIELD(Threshold);
}

/// Gives the graphic on its node a material of its own to change.
class CloneImageMaterial final : public Component {
    void OnCreate() override {
        const Ref<Graphic> graphic = Node()->GetComponent<Graphic>();
        graphic->SetMaterial(graphic->Material() ? graphic->Material()->Clone() : New<Material>());
    }
};
DESCRIBE(CloneImageMaterial, Component) {}

} // namespace
} // namespace TansyBrook
