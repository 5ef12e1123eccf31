// A drum of cards for a plain scroll view. Only templates name these components.
#include "core/logging/log.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/canvas.h"
#include "runtime/types/describe.h"
#include "ui/recycled/drum.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

/// Names the cards of a RouletteScrollController.
class BaseRouletteItemProvider : public Component {
public:
    // Asked again on every scroll event, so a change in the cards takes effect at the next scroll.
    virtual std::vector<Ref<SceneObject>> GetItems() const = 0;
};
DESCRIBE(BaseRouletteItemProvider, Component) {}

class ChildrenItemsRouletteProvider final : public BaseRouletteItemProvider {
    std::vector<Ref<SceneObject>> GetItems() const override { return Node()->Children(); }
};
DESCRIBE(ChildrenItemsRouletteProvider, BaseRouletteItemProvider) {}

// Makes a node a card by itself, so that the cards of one drum need not share a parent.
class SelfRouletteItemProvider final : public BaseRouletteItemProvider {
    std::vector<Ref<SceneObject>> GetItems() const override { return {Node()}; }
};
DESCRIBE(SelfRouletteItemProvider, BaseRouletteItemProvider) {}

/// Shapes the cards by their distance from the middle of the canvas whenever the view scrolls.
class RouletteScrollController final : public Component {
public:
    void OnScrollValueChanged() {
        Log::Trace("=== START ===");
        const float width = Scroll->Viewport->Size().x;
        for (const Weak<BaseRouletteItemProvider>& provider : ItemProviders) {
            for (const Ref<SceneObject>& card : provider->GetItems()) {
                // The place is 0.5 at the canvas's origin and changes by 1 per viewport width:
                // with a viewport 600 wide, a card at -300 gets 0 and one at 150 gets 0.75. Cards
                // further out go below 0 or above 1, and the curves are evaluated there too.
                const float place = _canvas->Node()->InverseTransformPoint(card->Position()).x / width + 0.5f;
                Log::Trace(fmt::format("{}, {}, {}", card->Active(), card->Name(), place));
                Drum.Arrange(*card, place);
                DrumCurves::SetLook(*card, Drum.Scale.Evaluate(place), Drum.Alpha.Evaluate(place));
            }
        }
        Log::Trace("=== FINISH ===");
    }

    Weak<ScrollRect> Scroll;
    std::vector<Weak<BaseRouletteItemProvider>> ItemProviders;
    DrumCurves Drum;

private:
    void OnCreate() override {
        Scroll->ValueChanged.Subscribe(this, [this](Vector2) { OnScrollValueChanged(); });
    }
    // Looked up at each enabling, so a drum moved under another canvas measures from the new one
    // once it is enabled again.
    void OnEnable() override { _canvas = Node()->GetComponentInParent<Canvas>(); }

    Weak<Canvas> _canvas;
};
DESCRIBE(RouletteScrollController, Component) {
    FIELD(Scroll);
    FIELD(ItemProviders);
    FIELD(Drum);
    COMMAND(OnScrollValueChanged);
}

} // namespace
} // namespace TansyBrook
