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

/// A round gradient on the graphic of its node, drawn by GradientShader (UI/RadialGradient) with these values.
class UIRadGradShaderParams final : public Component {
public:
    Ref<Shader> GradientShader;
    Color ColorA = Color::White();
    Color ColorB = Color::Black();
    float Hardness = 0.5f;
    /// The centre in uv units, and the width and height of the round.
    Vector4 Transformations{0.5f, 0.5f, 1, 1};

private:
    Ref<Graphic> Target() {
        if (!_graphic)
            _graphic = Node()->GetComponent<Graphic>();
        return _graphic;
    }
    void OnCreate() override { Target()->SetMaterial(New<Material>(GradientShader)); }
    void OnEnable() override {
        const Ref<Material>& material = Target()->Material();
        if (!material)
            return;
        material->SetVector("_Transform", Transformations);
        material->SetFloat("_Hardness", Hardness);
        material->SetColor("_ColorA", ColorA);
        material->SetColor("_ColorB", ColorB);
    }

    Weak<Graphic> _graphic;
};
DESCRIBE(UIRadGradShaderParams, Component) {
    FIELD(GradientShader);
    FIELD(ColorA);
    FIELD(ColorB);
    FIELD(Hardness);
    FIELD(Transformations);
}

} // namespace
} // namespace TansyBrook
