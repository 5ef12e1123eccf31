/*
 * Drives scrolling views built from JSON and checks where their content comes to rest and what the
 * bindings write back. Each test opens a view over lettered items, changes a model property or
 * drags with the pointer, lets time run if needed, then compares the offset or the shown cells
 * with the item sizes.
 */
#include "engine/ui/controls/scroll_rect.h"
#include "support/list_test.h"

namespace TansyBrook {
namespace {

class ScrollBindingsTest : public ListTest {
protected:
    /// A view 300 wide on a row of ten items of 300.
    void OpenRow(const std::string& onView, const std::string& onContent = R"("GridBinding")") {
        // Both fragments are pasted in as text: a non-empty onView must end with a comma, and
        // onContent must end with the quoted name of the binding that receives Items.
        Open(R"({"size": [300, 300], "ScrollRect": {"Horizontal": true, "Vertical": false}, )" + onView +
                 R"("children": [
            {"anchor": "left", "size": [3000, 300], "HorizontalLayoutGroup": {}, )" +
                 onContent + R"(: {"Path": "Items", "Template": {"size": [300, 300]}}}]})",
             "abcdefghij");
    }

    Ref<ScrollRect> View() const { return Node->GetComponent<ScrollRect>(); }
    // Content moves to negative x as the view scrolls right, so the sign is flipped.
    float Scrolled() const { return -View()->Content->AnchoredPosition().x; }
    Weak<SceneObject> ElementOf(int index) const { return Model->Items->At(index)->SceneObject(); }

    /// Slowly enough not to fling, and waits for the view to settle.
    void DragLeft(float distance) {
        Pointer::Drag(Vector2(640, 960), {-distance, 0}, 180);
        RunSeconds(3);
    }
};

TEST_F(ScrollBindingsTest, TheTargetIsCentredUnlessTheScrollIsStoppedOrTheTargetGoes) {
    OpenRow(R"("ScrollToSceneObjectBinding": {"Path": "Target", "IsScrollingPropertyPath": "Flag"},
        "CheckSceneObjectInViewBinding": {"Path": "Target", "IsFocusedPropertyPath": "Side"},)");
    Model->Target->SetValue(ElementOf(4));
    RunSeconds(0.3);
    EXPECT_TRUE(Model->Flag->GetValue());
    EXPECT_EQ(Model->Side->GetValue(), 1);
    RunSeconds(1);
    // Item 4 starts at 4 * 300 = 1200 and is as wide as the view, so it is centred at 1200.
    EXPECT_NEAR(Scrolled(), 1200, 0.1);
    EXPECT_FALSE(Model->Flag->GetValue());
    EXPECT_EQ(Model->Side->GetValue(), 0);

    Model->Target->SetValue(ElementOf(0));
    RunSeconds(0.5);
    // Clearing the flag from the model stops the scroll about half way from 1200 to 0; the target
    // is still to the left, hence Side is -1.
    Model->Flag->SetValue(false);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 600, 60);
    EXPECT_EQ(Model->Side->GetValue(), -1);

    Model->Target->SetValue(ElementOf(9));
    RunSeconds(0.2);
    Model->Items->RemoveAt(9);
    RunFrames(3);
    EXPECT_FALSE(Model->Flag->GetValue());
    EXPECT_EQ(View()->Movement, ScrollMovement::Elastic);
}

TEST_F(ScrollBindingsTest, ADragEndsOnTheNearestItem) {
    OpenRow(R"("SnapScrollToSceneObjectBinding": {"Path": "Target", "CurrentItemPropertyPath": "Nearest"},)");
    DragLeft(380);
    // 380 / 300 is about 1.27 items, so item 1 is the nearest.
    EXPECT_NEAR(Scrolled(), 300, 1);
    EXPECT_EQ(Model->Nearest->GetValue(), ElementOf(1));

    Root->Destroy();
    Model = New<ListedScreen>();
    OpenRow("", R"("MagneticScroll": {}, "MagneticGridBinding")");
    DragLeft(380);
    EXPECT_NEAR(Scrolled(), 300, 1);
    EXPECT_EQ(Model->Items->SelectedIndex(), 1);
}

TEST_F(ScrollBindingsTest, TheViewFollowsTheSelectionAndReturnsWhenTheListChanges) {
    OpenRow(R"("ScrollToSelectedItemBinding": {"Path": "Items", "ChunkSize": 2, "ScrollBorder": 1, "Duration": 0.1},
        "ScrollToStartOnCollectionChange": {"Path": "Items"},)");
    // The positions fit (chunk - 1) / 2: of the five chunks of two, the border of 1 leaves chunks
    // 1 to 3 to spread over the range. Item 5 is in chunk 2, which gives 0.5; no selection gives
    // the start.
    for (const auto& [index, position] : {std::pair{3, 0.0f}, {6, 1.0f}, {-1, 0.0f}, {5, 0.5f}}) {
        Model->Items->SelectItem(index);
        RunSeconds(0.2);
        EXPECT_NEAR(View()->HorizontalNormalizedPosition(), position, 0.001) << index;
    }
    Add('k');
    RunFrames();
    EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(ScrollBindingsTest, AStripSnapsScalesAndSelects) {
    Open(R"({"size": [400, 400], "SnapSrollBinding": {"Path": "Items", "Template": {}}, "SnapScroll": {},
        "ScrollRect": {"Horizontal": true, "Vertical": false, "Movement": "Unrestricted"}, "children": [{}]})",
         "abc");
    EXPECT_EQ(Model->Items->SelectedIndex(), 0);
    DragLeft(300);
    EXPECT_NEAR(Scrolled(), 400, 1);
    EXPECT_EQ(Model->Items->SelectedItem()->Id, "b");
    EXPECT_NEAR(View()->Content->Children()[0]->LocalScale().x, 250.0 / 400, 0.01);

    Model->Items->Clear();
    Add('z');
    RunSeconds(3);
    EXPECT_NEAR(Scrolled(), 0, 1);
    EXPECT_EQ(Model->Items->SelectedItem()->Id, "z");
}

TEST_F(ScrollBindingsTest, ChunksScrollToTheSelectionHoweverFewItemsThereAre) {
    Open(R"({"name": "View", "size": [250, 100], "RecycableCells": {"Bounds": ".", "ItemTemplate": {}}, "children": [
        {"name": "Row", "anchor": "left", "HorizontalLayoutGroup": {"Alignment": "Left"}, "ChunkGridBinding": {
            "Path": "Items", "ChunkSize": 4, "ScrollBorder": 3, "RecycableCells": "..", "CellTemplate": {"size": [100, 100]},
            "ChunkBlockTemplate": {"HorizontalLayoutGroup": {}}, "SeparatorBlockTemplate": {"size": [10, 10]}}}]})",
         "abcdefghij");
    const Ref<SceneObject> row = Node->Find("Row");
    // The offsets match the centres of cells 0, 6 and 4. A 10 wide separator follows a chunk of
    // four, so cell 6 starts at 400 + 10 + 200 = 610 and has its centre at 660.
    for (const auto& [index, x] : {std::pair{2, 50}, {9, 660}, {4, 460}}) {
        Model->Items->SelectItem(index);
        EXPECT_NEAR(row->AnchoredPosition().x, -x, 0.1) << index;
    }
    RunFrames();
    // The view now spans 460 to 710, which touches e, f and g; h starts at 710 and stays empty.
    // The bare pairs between the blocks are separators.
    EXPECT_EQ(Shown(row), "[[][][][]][][[e][f][g][]][][[][]]");

    for (const int count : {2, 0}) {
        while (Model->Items->Count() > count)
            Model->Items->RemoveAt(0);
        Root->GetComponent<ItemDataContext>()->SetContext(Model);
        RunFrames();
        EXPECT_EQ(Shown(row), count > 0 ? "[[i][j]]" : "");
    }
}

} // namespace
} // namespace TansyBrook
