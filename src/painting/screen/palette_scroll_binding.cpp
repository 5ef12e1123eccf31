#include "binding/scene/binding.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout_component.h"
#include "painting/screen/color_palette.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Beside the palette's scroll view, bound to the selected colour. It centres a few colours on a screen of any width,
/// and among many it brings a newly selected one into view.
class PaletteScrollBinding final : public PropertyBinding<Ref<ColorItem>> {
    /// It outlasts the closing of the gap that a complete colour leaves.
    static constexpr float RevealSeconds = 1.2f;
    /// The share of the remaining way that is covered in a second.
    static constexpr float RevealRate = 12;
    /// From the edge to the middle of the colour; at either end the scroll view rests a little beyond it.
    static constexpr float EdgeMargin = 108;

    void Apply(const Ref<ColorItem>&) override { _secondsLeft = RevealSeconds; }

    void Update() override {
        _view->Content->GetComponent<LayoutElement>()->SetMinWidth(Node()->Size().x);
        // Whoever else moves the palette wins.
        if (_view->IsDragging() || _view->Movement == ScrollMovement::Unrestricted)
            _secondsLeft = 0;
        if (_secondsLeft <= 0)
            return;
        _secondsLeft -= Time::Delta();
        if (const Ref<ColorItem> selected = _property ? _property->GetValue() : nullptr;
            selected && selected->SceneObject())
            Reveal(*selected->SceneObject());
    }

    void Reveal(const SceneObject& item) {
        const float x = Node()->InverseTransformPoint(item.Position()).x;
        const float reach = Node()->Size().x / 2 - EdgeMargin;
        const float step = (std::clamp(x, -reach, reach) - x) * Clamp01(RevealRate * Time::Delta());
        _view->Content->SetAnchoredPosition(_view->Content->AnchoredPosition() + Vector2(step, 0));
    }

    Sibling<ScrollRect> _view{this};
    float _secondsLeft = 0;
};
DESCRIBE(PaletteScrollBinding, Binding) {}

} // namespace
} // namespace TansyBrook
