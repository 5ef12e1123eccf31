// Effects that move the letters of the text on their node.
#include "engine/animation/animation_curve.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

struct OffsetTextEffect final : MeshModifier {
    void ModifyMesh(UiMesh& mesh) override {
        for (UiVertex& vertex : mesh.Vertices)
            vertex.Position += Offset;
    }

    Vector3 Offset{0};
};
DESCRIBE(OffsetTextEffect, MeshModifier) {
    FIELD(Offset);
}

/// Raises the text by a curve whose time runs from the left edge; its last key is moved to the right edge.
struct CurvedTextEffect final : MeshModifier {
    void ModifyMesh(UiMesh& mesh) override {
        const Rect area = Node()->LocalRect();
        AnimationCurve curve = CurveForText;
        if (!curve.Keys.empty())
            curve.Keys.back().Time = area.width;
        for (UiVertex& vertex : mesh.Vertices)
            vertex.Position.y += curve.Evaluate(vertex.Position.x - area.x) * CurveMultiplier;
    }

    AnimationCurve CurveForText = AnimationCurve::Linear(0, 0, 1, 10);
    float CurveMultiplier = 1;
};
DESCRIBE(CurvedTextEffect, MeshModifier) {
    FIELD(CurveForText);
    FIELD(CurveMultiplier);
}

/// Spreads the letters while it runs. The text's layout does the work, so lines stay aligned and links tappable.
class LetterSpaceTextEffect final : public Component {
public:
    /// In hundredths of the font size.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        if (IsRunning())
            Spread(spacing);
    }

private:
    void OnEnable() override { Spread(_spacing); }
    void OnDisable() override { Spread(0); }

    void Spread(float spacing) const {
        if (const Ref<Text> label = Node()->GetComponent<Text>())
            label->SetLetterSpacing(spacing / 100);
    }

    float _spacing = 0;
};
DESCRIBE(LetterSpaceTextEffect, Component) {
    ACCESSOR(Spacing);
}

} // namespace
} // namespace TansyBrook
