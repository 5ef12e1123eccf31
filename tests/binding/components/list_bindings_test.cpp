/*
 * Registers the properties of the list models, then runs the collection, page and template
 * bindings against them. The tests add, remove or replace items, often several within one frame,
 * and compare the node's tree as text: brackets enclose a node's children and letters are item
 * ids. Most results are read a frame after the change, when the bindings have caught up.
 */
#include "runtime/types/describe.h"
#include "support/list_test.h"

namespace TansyBrook {

// Bindings find a property by its name in JSON, as the filters do with Id, so a property used that
// way has to be listed here.
DESCRIBE(ListedItem, BasePageContext) {
    PROPERTY(Id);
    PROPERTY(ShowSmallWidget);
}

DESCRIBE(ListedScreen, Context) {
    PROPERTY(Items);
    PROPERTY(Others);
    PROPERTY(Current);
    PROPERTY(Key);
    PROPERTY(Number);
    PROPERTY(Flag);
    PROPERTY(Target);
    PROPERTY(Nearest);
    PROPERTY(Side);
}

namespace {

using ListBindingsTest = ListTest;

TEST_F(ListBindingsTest, AGridMirrorsSeveralChangesInOneFrameAndRebuildsForANewContext) {
    Open(R"({"GridBinding": {"Path": "Items", "Template": {"active": false}}})", "abc");
    Model->Items->RemoveAt(0);
    Add('d');
    // Turns bcd into becd within the same frame. The elements must follow the order of the
    // collection, not the order in which they were created.
    const Ref<ListedItem> inserted = Add('e', 1);
    EXPECT_EQ(ShownNextFrame(), "becd");
    EXPECT_EQ(inserted->SceneObject(), Node->Children()[1]);

    Model = New<ListedScreen>();
    // The item is added before the new context is set, so z comes from the rebuild and not from a
    // change notice.
    Add('z');
    Root->GetComponent<ItemDataContext>()->SetContext(Model);
    EXPECT_EQ(ShownNextFrame(), "z");
}

TEST_F(ListBindingsTest, EachArrangementPlacesAnItemThatReplacesTheSecond) {
    WritePages("t");
    // The collection goes from aba to aad, and each arrangement has its own answer. Rows put d
    // into the gap that b left, and columns put it into the column that became empty. The filter
    // for b ends with nothing, as its one match was removed.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("RowsBinding": {"Path": "Items", "Template": {}, "Rows": ["A", "B"], "ItemsPerRow": 2},
            "children": [{"name": "A"}, {"name": "B"}])",
         "[ad][a]"},
        {R"("ColumnsBinding": {"Path": "Items", "Template": {"size": [9, 9]}, "Columns": ["A", "B"]}, "children": [
            {"name": "A", "VerticalLayoutGroup": {}, "ContentSizeFitter": {}},
            {"name": "B", "VerticalLayoutGroup": {}, "ContentSizeFitter": {}}])",
         "[aa][d]"},
        {R"("DynamicRowBinding": {"Path": "Items", "Template": {}, "RowTemplate": {}})", "[ab][ad]"},
        {R"("RoundCollectionBinding": {"Path": "Items", "Template": {}})", "aba"},
        {R"("FilteredGridBinding": {"Path": "Items", "Template": {}, "FilterPropertyPath": "Id", "FilterValue": "a"})",
         "aa"},
        {R"("AddressableFilteredGridBinding": {"Path": "Items", "TemplateAddress": "t", "FilterPropertyPath": "Id", "FilterValue": "b"})",
         ""},
    };
    for (const auto& [components, expected] : cases) {
        Model = New<ListedScreen>();
        Open("{" + components + "}", "aba");
        Model->Items->RemoveAt(1);
        Add('d');
        EXPECT_EQ(ShownNextFrame(), expected) << components;
    }
}

TEST_F(ListBindingsTest, SlotsHoldTheElementsOfASecondCollection) {
    Model->Others->SetItems({New<ListedItem>("x"), New<ListedItem>("y"), New<ListedItem>("z")});
    Open(R"({"SlotsBinding": {"Path": "Items", "ElementsPath": "Others", "ActiveSlotTemplate": {"size": [50, 50]},
        "QueuedSlotTemplate": {"size": [20, 20]}, "ElementTemplate": {}}})",
         "ab");
    // Elements are dealt to slots in order, so x and y are placed and z finds no slot.
    EXPECT_EQ(Shown(Node->Find("0")) + Shown(Node->Children()[1]), "xy");
    // The second slot comes from the queued template, and its element takes that slot's size of 20
    // instead of the active 50.
    EXPECT_EQ(Node->Children()[1]->Children()[0]->Size(), Vector2(20));
    Model->Items->RemoveAt(0);
    RunFrames();
    // Emptying the second collection clears the slot but leaves the slot itself, as slots belong
    // to Items.
    Model->Others->Clear();
    EXPECT_EQ(ShownNextFrame(), "b");
    EXPECT_TRUE(Node->Children()[0]->Children().empty());
}

TEST_F(ListBindingsTest, SingleElementsFollowTheirItem) {
    Open(R"({"children": [
        {"name": "Any", "CollectionEmptyActivityBinding": {"Path": "Items"}},
        {"CollectionItemContextBinding": {"Path": "#1.Items", "IdPropertyPath": "Id", "IdValue": "b"}},
        {"ItemBinding": {"Path": "Current", "Template": {}}}]})");
    // With no items the first two children are hidden, and the brackets are those of the
    // ItemBinding node, which stays visible without an item.
    EXPECT_EQ(Shown(Node), "[]");
    Model->Current->SetValue(Add('a'));
    // Replaces a before a frame has passed, so the template may be shown for b alone.
    Model->Current->SetValue(Add('b'));
    EXPECT_EQ(ShownNextFrame(), "[]b[b]");
    Model->Items->RemoveAt(0);
    Model->Current->SetValue(nullptr);
    EXPECT_EQ(ShownNextFrame(), "[]b[]");
    Model->Items->RemoveAt(0);
    EXPECT_EQ(ShownNextFrame(), "[]");
}

TEST_F(ListBindingsTest, RecycledViewsShowOnlyWhatFitsAndFollowChanges) {
    for (const std::string view :
         {R"("RecycableGrid": {"CellSize": [100, 100], "ItemTemplate": {}}, "RecycableGridBinding": {"Path": "Items"})",
          R"("RecycableList": {"ItemTemplate": {"size": [100, 100]}}, "RecycableListBinding": {"Path": "Items"})"}) {
        Model = New<ListedScreen>();
        Open(R"({"size": [100, 100], "children": [{"anchor": "top-edge", )" + view + "}]}", "abcdefghij");
        // Ten items of height 100 in a view of 100: two or three elements may exist, which leaves
        // room for spares beyond the visible one.
        EXPECT_THAT(ShownNextFrame(), testing::MatchesRegex(R"(\[abc?\])"));
        Model->Items->Clear();
        Add('z');
        EXPECT_EQ(ShownNextFrame(), "[z]");
    }
}

TEST_F(ListBindingsTest, RemovingAnItemRemovesItsPageWhateverWasRemovedBefore) {
    WritePages("abcd");
    // Each text leaves its object open, because Path and the closing braces are appended below.
    for (const std::string binding : {R"("PageCollectionBinding": {)", R"("AddressablePageCollectionBinding": {)",
                                      R"("PageCollectionBinding": {"AllowAsyncLoading": true,)"}) {
        Model = New<ListedScreen>();
        Open("{" + binding + R"("Path": "Items"}})", "abc");
        RunFrames(2);
        Add('d');
        // Indices shift with each removal: abcd becomes abc, then bc, then c. A binding that
        // remembered pages by their original index would take away the wrong one.
        for (const int index : {3, 0, 0})
            Model->Items->RemoveAt(index);
        RunFrames(2);
        EXPECT_EQ(Shown(Node), "c") << binding;
    }
}

TEST_F(ListBindingsTest, OnlyTheLatestPageStaysAndACachedOneComesBack) {
    WritePages("abc");
    Open(R"({"children": [{"PageBinding": {"Path": "Current", "AllowAsyncLoading": true}},
        {"name": "Cached", "AddressablePageBinding": {"Path": "Current", "CachePages": true}}]})");
    // Three different items arrive without a frame between them, so page loads overlap and the
    // last must win.
    for (const char id : std::string("aba"))
        Model->Current->SetValue(Add(id));
    RunFrames(2);
    EXPECT_EQ(Shown(Node), "[a][a]");
    // Two pages, not three: the second a reuses the cached page of the first, and b is kept but
    // not shown.
    EXPECT_EQ(Node->Find("Cached")->Children().size(), 2u);
}

TEST_F(ListBindingsTest, SpawnedContentFollowsTheValue) {
    WritePages("ab");
    Model->Number->SetValue(2.7f);
    Open(R"({"children": [
        {"AddressableStringTemplateBinding": {"Path": "Key", "AllowAsyncLoading": true}},
        {"RepeatTemplateBinding": {"Path": "Number", "Template": {}, "Additive": 1, "Multiplayer": 2}},
        {"SpawnAddressableTemplateBoolTriggerBinding": {"Path": "Flag", "Template": "a"}}]})");
    // Five copies, as 2.7 is truncated to 2 and then 2 * 2 + 1 = 5.
    EXPECT_EQ(Shown(Node), "[][[][][][][]][]");
    Model->Key->SetValue("a");
    Model->Key->SetValue("b");
    // Gives -1 * 2 + 1 = -1, and a count below zero must clear the copies.
    Model->Number->SetValue(-1);
    // The flag turns true twice, yet one spawned node is expected at the end.
    for (const bool flag : {true, false, true})
        Model->Flag->SetValue(flag);
    RunFrames(3);
    EXPECT_EQ(Shown(Node), "[[]][][[]]");
    EXPECT_EQ(Node->Children()[0]->Children()[0]->Name(), "b");
}

TEST_F(ListBindingsTest, APageCollectionCanShowOnlySomeOfItsPages) {
    WritePages("abcd");
    Open(R"({"children": [
        {"FilteredPageCollectionBinding": {"Path": "Items", "FilterPropertyPath": "Id", "FilterValue": "c"}},
        {"PageCollectionItemBinding": {"Path": "Items", "Index": 1}}]})",
         "abc");
    EXPECT_EQ(Shown(Node), "[c][b]");
    Add('d', 1);
    // The items are adbc by now, so this removes c and empties the filtered list, while index 1
    // has come to mean d.
    Model->Items->RemoveAt(3);
    EXPECT_EQ(ShownNextFrame(), "[][d]");
    Model->Items->Clear();
    EXPECT_EQ(ShownNextFrame(), "[][]");
}

TEST_F(ListBindingsTest, AKeyThatNamesNoTemplateIsReportedAndLeavesNothingOfTheOneBefore) {
    WritePages("a");
    Model->Key->SetValue("a");
    Open(R"({"StringTemplateBinding": {"Path": "Key"}})");
    EXPECT_EQ(Shown(Node), "[]");
    Model->Key->SetValue("gone");
    EXPECT_EQ(ShownNextFrame(), "");
    // Looks for this message among the errors, so others beside it are tolerated.
    EXPECT_THAT(TakeErrors(), testing::Contains("Failed to spawn prefab with key 'gone'"));
}

TEST_F(ListBindingsTest, AnAdoptedObjectSurvivesARebind) {
    Model->Target->SetValue(Instantiate("{}"));
    Open(R"({"SceneObjectBinding": {"Path": "Target"}, "children": [{}]})");
    // Setting the same context binds again. The old content is cleared in the process, but the
    // bound object has to stay, now a child of the node.
    Root->GetComponent<ItemDataContext>()->SetContext(Model);
    ASSERT_EQ(ShownNextFrame(), "[]");
    EXPECT_EQ(Model->Target->GetValue()->Parent(), Node);
}

} // namespace
} // namespace TansyBrook
