/*
 * Builds small node trees from JSON, lets the layout run, and compares the resulting boxes with
 * sums worked out from padding, spacing, cell sizes and aspect ratios. Changes take effect when
 * frames run or Layout::Flush is called, so each test does one of these before it measures.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/graphics/text.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using UiLayout = GameTest;

/// Left, top, width and height within the parent, rounded.
std::array<int, 4> BoxOf(const Ref<SceneObject>& node) {
    // Local y points up while the result counts from the top, so the box's bottom and height are
    // both taken from the parent's height. For A in the first test that is 100 - 30 - 40 = 30.
    const Vector2 min = Vector2(node->LocalPosition()) + node->LocalRect().Min() - node->Parent()->LocalRect().Min();
    const glm::ivec4 box = glm::round(Vector4(min.x, node->Parent()->Size().y - min.y - node->Size().y, node->Size()));
    return {box.x, box.y, box.z, box.w};
}

TEST_F(UiLayout, ARowSharesItsRoomAndFollowsChanges) {
    const auto row = Instantiate(R"({"size": [500, 100], "HorizontalLayoutGroup": {"Padding": 10, "Spacing": 20},
        "children": [{"name": "A", "size": [100, 40]},
            {"name": "B", "anchor": "column", "LayoutElement": {"MinWidth": 50, "FlexibleWidth": 1}},
            {"name": "Badge", "size": [8, 8], "LayoutElement": {"IgnoreLayout": true}}]})");
    RunFrames();
    // Of 500 units, 20 go to padding, 20 to the gap and 100 to A, which leaves B 360 from 10 + 100
    // + 20 = 130. The ignored badge takes no room and stays centred at (500 - 8) / 2 = 246.
    EXPECT_EQ(BoxOf(row->Find("A")), (std::array{10, 30, 100, 40}));
    EXPECT_EQ(BoxOf(row->Find("B")), (std::array{130, 10, 360, 80}));
    EXPECT_EQ(BoxOf(row->Find("Badge")), (std::array{246, 46, 8, 8}));

    row->Find("A")->SetSize({200, 40});
    RunFrames();
    EXPECT_EQ(BoxOf(row->Find("B")), (std::array{230, 10, 260, 80}));
    row->Find("B")->SetActive(false);
    RunFrames();
    // An inactive child gives up its room and its gap, so A alone is centred: (500 - 200) / 2 =
    // 150.
    EXPECT_EQ(BoxOf(row->Find("A")), (std::array{150, 30, 200, 40}));
}

TEST_F(UiLayout, AFittedColumnGrowsWithWrappedTextAndNestedGrids) {
    const auto column = Instantiate(R"({"size": [300, 0], "VerticalLayoutGroup": {}, "ContentSizeFitter": {},
        "children": [{"name": "Label", "Text": {"Text": "Hi"}},
            {"name": "Grid", "anchor": "row", "GridLayoutGroup": {"CellSize": [100, 50], "Spacing": [10, 10]},
             "children": [{}, {}, {"name": "Third"}]}]})");
    RunFrames();
    const float line = column->Find("Label")->Size().y;
    EXPECT_GT(line, 0);
    // Three cells would need 320 of the 300 units, so the grid has two rows: 50 + 10 + 50 = 110.
    // Its two columns take 210, which puts the third cell at (300 - 210) / 2 = 45.
    EXPECT_FLOAT_EQ(column->Size().y, line + 110);
    EXPECT_EQ(BoxOf(column->Find("Third")), (std::array{45, 60, 100, 50}));

    const auto copy = column->Clone();
    copy->GetComponentInChildren<Text>()->SetText("Words enough to need more than a single line");
    Layout::Flush();
    EXPECT_EQ(copy->Find("Label")->Size().x, 300);
    // The longer text wraps at 300 instead of widening the label, and the copy grows by at least
    // one more line.
    EXPECT_GT(copy->Size().y, 1.9f * line + 110);
}

TEST_F(UiLayout, AnAspectFitterFollowsItsParent) {
    const auto frame = Instantiate(R"({"size": [400, 100], "children": [
        {"name": "In", "AspectRatioFitter": {"AspectRatio": 2}},
        {"name": "Over", "AspectRatioFitter": {"AspectRatio": 2, "Mode": "EnvelopeParent"}}]})");
    RunFrames();
    // The fitted box takes the largest 2:1 size inside the parent, limited here by the height and
    // below by the width. The enveloping one covers the parent, so a height of 600 gives a width
    // of 1200.
    EXPECT_EQ(frame->Find("In")->Size(), Vector2(200, 100));
    frame->SetSize({400, 600});
    RunFrames();
    EXPECT_EQ(frame->Find("In")->Size(), Vector2(400, 200));
    EXPECT_EQ(frame->Find("Over")->Size(), Vector2(1200, 600));
}

} // namespace
} // namespace Engine
