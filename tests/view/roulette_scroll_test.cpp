/*
 * Checks that a roulette scroll scales, fades and reorders its cards by where they stand in the
 * view.
 */
#include "engine/ui/graphics/canvas_group.h"
#include "support/ui_test.h"

namespace TansyBrook {
namespace {

using RouletteScrollTest = UiTest;

TEST_F(RouletteScrollTest, TheCardInTheMiddleIsLargestAndInFront) {
    const Ref<SceneObject> view = Show(R"({"size": [400, 200], "ScrollRect": {"Horizontal": true, "Vertical": false},
      "RouletteScrollController": {"Scroll": ".", "ItemProviders": ["Cards"],
        "Drum": {"Scale": [[0, 0.5], [0.5, 1], [1, 0.5]], "Alpha": [[0, 0], [0.5, 1], [1, 0]]}},
      "children": [{"name": "Cards", "size": [800, 200], "ChildrenItemsRouletteProvider": {}, "children": [
        {"name": "A", "position": [0, 0], "CanvasGroup": {}}, {"name": "B", "position": [100, 0], "CanvasGroup": {}},
        {"name": "C", "position": [200, 0], "CanvasGroup": {}}]}]})");
    const Ref<SceneObject> cards = view->Find("Cards");
    // The shift puts A at -100, B at 0 and C at 100 in a view 400 wide, which is 0.25, 0.5 and
    // 0.75 across. The Drum curves then give A a scale of 0.75, B a scale of 1 and C an alpha of
    // 0.5.
    cards->SetAnchoredPosition({-100, 0});
    RunSeconds(0.1);

    EXPECT_EQ(cards->Children().front()->Name(), "C");
    // Later siblings are drawn over earlier ones, so the middle card has to come last.
    EXPECT_EQ(cards->Children().back()->Name(), "B");
    EXPECT_NEAR(cards->Find("B")->LocalScale().x, 1, 0.01);
    EXPECT_NEAR(cards->Find("A")->LocalScale().x, 0.75, 0.01);
    EXPECT_NEAR(cards->Find("C")->GetComponent<CanvasGroup>()->Alpha(), 0.5, 0.01);
}

} // namespace
} // namespace TansyBrook
