/*
 * Scrolls recycled grids, lists and cells, and checks which item indices have an element, where
 * the elements lie and how many exist. The views work out a window of indices from the scroll
 * position and reuse elements that leave it. Most expectations therefore follow from the size of a
 * cell plus its spacing.
 */
#include "support/ui_test.h"
#include "ui/recycled/recycable_grid.h"
#include "ui/recycled/recycable_list.h"
#include "ui/recycled/scroll_rects.h"

namespace TansyBrook {
namespace {

using RecycledViews = UiTest;

// Gives the first and last index that have an element. The view must have at least one visible
// item, as both ends are dereferenced unchecked.
std::pair<int, int> RangeOf(const Ref<RecycledView>& view) {
    return {view->VisibleItems().begin()->first, view->VisibleItems().rbegin()->first};
}

constexpr std::string_view GridScreen = R"({"size": [1000, 1200], "AdvancedScrollRect": {}, "children": [
    {"anchor": "top-edge", "RecycableGrid": {"CellSize": [300, 400], "Spacing": [20, 20], "ItemTemplate": {"Image": {}}}}]})";

TEST_F(RecycledViews, AGridLaysOutWholeLinesAndFollowsItsWidth) {
    const auto view = Show(GridScreen);
    const auto grid = view->GetComponentInChildren<RecycableGrid>();
    int fills = 0;
    grid->Fill.Subscribe(grid, [&] { ++fills; });
    grid->Recalculate(20);
    grid->Node()->SetAnchoredPosition({0, 500});
    RunFrames(2);
    // Three cells of 300 fit into 1000, so 20 items need 7 lines of 400 + 20, which makes 2940.
    EXPECT_EQ(grid->Node()->Size().y, 2940);
    EXPECT_EQ(RangeOf(grid), std::pair(3, 14));
    EXPECT_EQ(grid->VisibleItems().at(4)->AnchoredPosition(), Vector2(510, -630));
    EXPECT_EQ(fills, 12);

    view->SetSize({200, 1200});
    RunFrames();
    EXPECT_EQ(RangeOf(grid), std::pair(1, 4));

    // Emptying the grid from inside its own fill must not leave elements of the pass that was
    // under way.
    grid->Fill.Subscribe(grid, [&] { grid->Recalculate(0); });
    grid->Recalculate(20);
    RunFrames();
    EXPECT_TRUE(grid->VisibleItems().empty());
}

TEST_F(RecycledViews, TenThousandItemsScrollWithFourLinesOfElements) {
    const auto view = Show(GridScreen);
    const auto scroll = view->GetComponent<ScrollRect>();
    const auto grid = view->GetComponentInChildren<RecycableGrid>();
    grid->Recalculate(10000);
    Pointer::Drag(view, {0, 500}, 4);
    RunSeconds(1);
    // The drag of 500 alone would only bring item 3 to the top, so getting past 9 shows that the
    // scroll ran on after release.
    EXPECT_GT(RangeOf(grid).first, 9);
    scroll->SetVerticalNormalizedPosition(0);
    RunFrames();
    EXPECT_EQ(RangeOf(grid).second, 9999);
    // A window of 1200 can touch at most four lines of 420, and 4 * 3 = 12 elements serve all the
    // items.
    EXPECT_EQ(grid->Node()->Children().size(), 12u);

    Pointer::Press(view);
    Pointer::MoveTo({540, 500}, 4);
    // The finger rests for a frame before it lifts, so the release must not fling the content.
    RunFrames();
    Pointer::Release();
    EXPECT_EQ(scroll->Velocity, Vector2(0));
}

TEST_F(RecycledViews, AListWidensItsWindowByItsOffsets) {
    const auto list = Show(R"({"size": [500, 100], "children": [{"anchor": "left-edge", "RecycableList":
        {"Axis": "Horizontal", "Space": 10, "StartOffset": 100, "ItemTemplate": {"anchor": "left", "size": [90, 90]}}}]})")
                          ->GetComponentInChildren<RecycableList>();
    list->Init(50);
    list->Node()->SetAnchoredPosition({-1050, 0});
    RunFrames();
    // 50 items of 90 with 49 gaps of 10 make 4990. StartOffset moves the window's start from 1050
    // back to 950, which brings in item 9 at 900 to 990, while the end at 1550 falls in item 15.
    EXPECT_EQ(list->Node()->Size().x, 4990);
    EXPECT_EQ(RangeOf(list), std::pair(9, 15));
    EXPECT_EQ(list->VisibleItems().at(9)->LocalPosition().x, 900);
}

TEST_F(RecycledViews, CellsAreFilledOnlyWhileTheyOverlapTheBounds) {
    const auto node = Show(R"({"size": [100, 100], "RecycableCells": {"Bounds": ".", "ItemTemplate": {}}, "children": [
        {"name": "In", "size": [100, 100]}, {"name": "Touching", "size": [100, 100], "position": [100, 0]}]})");
    const Ref<SceneObject> in = node->Find("In"), touching = node->Find("Touching");
    node->GetComponent<RecycableCells>()->Init({in, touching});
    RunFrames();
    ASSERT_EQ(in->Children().size(), 1u);
    // Sharing an edge at 100 is no overlap. Moved to 99, the cell overlaps by 1 and is filled.
    EXPECT_TRUE(touching->Children().empty());

    const Ref<SceneObject> item = in->Children()[0];
    in->SetAnchoredPosition({-100, 0});
    touching->SetAnchoredPosition({99, 0});
    RunFrames();
    // The element freed by the first cell is moved to the second, not replaced by a new one.
    EXPECT_EQ(item->Parent(), touching);
    EXPECT_THROW(RecycablePool(nullptr, node, false).Spawn(), std::logic_error);
}

} // namespace
} // namespace TansyBrook
