/*
 * Exercises the view model layer without a scene: properties, derived properties, collections, and
 * the lookup of members by path. A small shelf model supplies members of many kinds, and a watcher
 * records the names of the events it hears, so tests can compare both the set and the order of
 * announcements. Reading the record empties it, so each check covers what happened since the one
 * before.
 */
#include <cmath>

#include "binding/bound_command.h"
#include "binding/collection_synchronizer.h"
#include "binding/derived_properties.h"
#include "runtime/types/describe.h"
#include "runtime/values/date_time.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

// Declared but not defined, so that properties and collections of an incomplete type must compile
// and be describable.
class NeverDefinedModel;

// The gap in the values makes the number of Busy, 2, differ from its position, 1.
enum class ShelfMood : uint8_t { Calm, Busy = 2 };
DESCRIBE_ENUM(ShelfMood, Calm, Busy);

struct ShelfItem : Context {
    explicit ShelfItem(std::string label) { LabelProperty->SetValue(std::move(label)); }

    Ref<Property<std::string>> LabelProperty = New<Property<std::string>>();
};
DESCRIBE(ShelfItem, Context) {
    PROPERTY(LabelProperty);
}

struct ShelfModel : Context {
    void Tidy() { ++Count; }
    void Stock(int amount) { Count += amount; }

    // A plain field, not a property: a path to it yields a property holding a snapshot of the
    // value.
    int Count = 5;
    ShelfMood Mood = ShelfMood::Busy;
    Ref<Property<int>> Level = New<Property<int>>(1);
    Ref<Collection<ShelfItem>> Items = New<Collection<ShelfItem>>();
    Ref<VariableContext<ShelfItem>> PickedVariableContext = New<VariableContext<ShelfItem>>();
    // Holds the item weakly, so being the favourite does not keep an item alive.
    Ref<Property<Weak<ShelfItem>>> FavouriteProperty = New<Property<Weak<ShelfItem>>>();
    Ref<Property<Ref<NeverDefinedModel>>> OpaqueProperty = New<Property<Ref<NeverDefinedModel>>>();
    Ref<Collection<NeverDefinedModel>> Opaques = New<Collection<NeverDefinedModel>>();
};
DESCRIBE(ShelfModel, Context) {
    FIELD(Count);
    PROPERTY(Mood);
    PROPERTY(Level);
    PROPERTY(Items);
    PROPERTY(PickedVariableContext);
    PROPERTY(FavouriteProperty);
    PROPERTY(OpaqueProperty);
    PROPERTY(Opaques);
    COMMAND(Tidy);
    COMMAND(Stock);
}

struct ShelfWatcher : IBinding {
    void OnContextChange() override { Heard.push_back("rebind"); }
    template <class Source>
    void Note(Source& event, std::string name) {
        // The watcher is passed as the subscriber and the name is copied into the handler, so the
        // caller's string need not live on.
        event.Subscribe(this, [this, name] { Heard.push_back(name); });
    }
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }

    std::vector<std::string> Heard;
};

class ViewModelTest : public GameTest {
protected:
    // Makes one item for each character, labelled with it, so "abc" gives three items and Labels
    // turns them back into "abc".
    static Ref<Collection<ShelfItem>> MakeList(std::string_view labels, bool autoSelect = false) {
        auto list = New<Collection<ShelfItem>>(autoSelect);
        for (const char label : labels)
            list->Add(New<ShelfItem>(std::string(1, label)));
        return list;
    }
    static std::string Labels(const Collection<ShelfItem>& list) {
        std::string labels;
        for (const Ref<ShelfItem>& item : list)
            labels += item->LabelProperty->GetValue();
        return labels;
    }

    Ref<ShelfWatcher> Watcher = New<ShelfWatcher>();
    Ref<ShelfModel> Shelf = New<ShelfModel>();
};

TEST_F(ViewModelTest, PropertyAnnouncesOnlyRealChangesAndDropsNestedWrites) {
    // NaN differs from itself under ==, so writing NaN over NaN would count as a change if that
    // comparison alone decided.
    const auto property = New<Property<float>>(NAN);
    Watcher->Note(property->OnChange, "changed");
    // This write comes while the change to 1 is being announced and is dropped, so the value stays
    // 1 and "changed" is heard once.
    property->OnChange.Subscribe(Watcher, [&] { property->SetValue(7); });
    property->SetValue(NAN);
    property->SetValue(1);
    property->SetValue(1);
    EXPECT_EQ(property->GetValue(), 1);
    EXPECT_THAT(Watcher->Take(), ElementsAre("changed"));

    property->OnChange.Subscribe(Watcher, [] { throw std::runtime_error("refused"); });
    EXPECT_THROW(property->SetValue(2), std::runtime_error);
    // The second throw shows that the first one did not leave the property announcing, for then
    // this write would be dropped in silence. The value is stored before the handlers run, so it
    // reads 3.
    EXPECT_THROW(property->SetValue(3), std::runtime_error);
    EXPECT_EQ(property->GetValue(), 3);
}

TEST_F(ViewModelTest, PropertiesConvertToAndFromText) {
    // Text that does not parse gives the type's default and not the previous value: "1.5" and the
    // too large "300" turn 1 into 0. Spaces around a number and thousands separators are accepted,
    // while "1" is not read as true. The selected index stays at -1 because the list is empty.
    const std::tuple<Ref<PropertyBase>, const char*, const char*> cases[] = {
        {New<Property<int>>(1), " 12 ", "12"},
        {New<Property<int>>(1), "1.5", "0"},
        {New<Property<uint8_t>>(1), "300", "0"},
        {New<Property<bool>>(), "true", "True"},
        {New<Property<bool>>(true), "1", "False"},
        {New<Property<float>>(), "1,000.5", "1000.5"},
        {New<Property<ShelfMood>>(ShelfMood::Busy), "Busy", "Calm"},
        {New<Property<Ref<Context>>>(Shelf), "x", ""},
        {Shelf->Items->SelectedIndexProperty, "3", "-1"},
    };
    for (const auto& [property, text, shown] : cases) {
        property->SetStringValue(text);
        EXPECT_EQ(property->GetStringValue(), shown) << text;
    }
    EXPECT_EQ(New<Property<std::string>>("2.5")->GetFloatValue(), 2.5f);
    EXPECT_THROW(New<Property<DateTime>>()->GetBoolValue(), TypeError);
}

TEST_F(ViewModelTest, DerivedPropertiesFollowTheirSourcesUntilDisposed) {
    const auto level = New<FloatProperty>(1.0f);
    const auto isHigh = New<FuncProperty<bool, float>>(level, [](float value) { return value > 1; });
    // The flag beside the source inverts it: isLow is true while isHigh is false.
    const auto isLow = New<BoolComboProperty>(std::vector<BoolComboProperty::PropertyData>{{isHigh, true}});
    // A step of 0.00005 is within the tolerance of FloatProperty and is ignored, although the
    // value is above 1; the step to 1.0002 gets through.
    level->SetValue(1.00005f);
    EXPECT_TRUE(isLow->GetValue());
    level->SetValue(1.0002f);
    EXPECT_FALSE(isLow->GetValue());
    isHigh->Dispose();
    level->SetValue(0);
    // With a live link, level 0 would make isHigh false and isLow true.
    EXPECT_FALSE(isLow->GetValue());
}

TEST_F(ViewModelTest, CollectionAnnouncesInOrder) {
    const auto list = MakeList("", true);
    Watcher->Note(list->OnItemInsert, "insert");
    Watcher->Note(list->OnItemRemove, "remove");
    Watcher->Note(list->OnItemsClear, "clear");
    Watcher->Note(list->OnItemsReorder, "move");
    Watcher->Note(list->ItemsCountProperty->OnChange, "count");
    Watcher->Note(list->OnSelectionChange, "select");
    Watcher->Note(list->OnAfterCollectionChange, "after");

    list->Add(New<ShelfItem>("a"));
    EXPECT_THAT(Watcher->Take(), ElementsAre("insert", "count", "select", "after"));
    // An index of -1 appends: "a" stays at 0 and remains selected, so no "select" is heard.
    list->Insert(-1, New<ShelfItem>("b"));
    EXPECT_THAT(Watcher->Take(), ElementsAre("insert", "count", "after"));
    EXPECT_TRUE(list->Remove(list->At(0)));
    // The selection is announced twice: once when it leaves the item, before the removal, and once
    // when the remaining item is selected automatically.
    EXPECT_THAT(Watcher->Take(), ElementsAre("select", "remove", "count", "select", "after"));
    EXPECT_TRUE(list->LastItemSelected());
    // With one item left, index 1 is out of range for both calls. They do nothing, and the next
    // check would show their events if they did.
    list->RemoveAt(1);
    list->MoveItem(0, 1);
    list->Clear();
    EXPECT_THAT(Watcher->Take(), ElementsAre("clear", "select", "count", "after"));
}

TEST_F(ViewModelTest, SelectionFollowsTheIndex) {
    // Removing the selected last item clears the selection, or moves it to "b" with autoSelect. In
    // the third case index 1 stays selected while "a" goes, so the selection passes from "b" to
    // "c".
    const std::tuple<bool, int, int, std::string> cases[] = {{false, 2, 2, ""}, {true, 2, 2, "b"}, {false, 1, 0, "c"}};
    for (const auto& [autoSelect, selected, removed, label] : cases) {
        const auto list = MakeList("abc", autoSelect);
        list->SelectItem(selected);
        list->RemoveAt(removed);
        EXPECT_EQ(list->HasSelection() ? list->SelectedItem()->LabelProperty->GetValue() : "", label);
    }
}

TEST_F(ViewModelTest, CollectionMovesMirrorsAndRefusesChangesInsideALoop) {
    const auto list = MakeList("abc");
    list->MoveItem(0, 2);
    EXPECT_EQ(Labels(*list), "bca");
    list->MoveItem(2, 0);
    // The list is given its own items, which must not be lost by emptying it before they are read.
    list->SetItems(*list);
    EXPECT_EQ(Labels(*list), "abc");

    const auto mirror = MakeList("z");
    const auto synchronizer = New<CollectionSynchronizer<ShelfItem, ShelfItem>>(
        list, mirror, [](const Ref<ShelfItem>& item) { return item; });
    list->Insert(1, New<ShelfItem>("x"));
    list->RemoveAt(0);
    // The mirror first loses its own "z" for "abc", then follows the insertion to "axbc" and the
    // removal to "xbc".
    EXPECT_EQ(Labels(*mirror), "xbc");
    EXPECT_EQ(list->Find([](const auto& item) { return item->LabelProperty->GetValue() == "b"; }), list->At(1));

    const auto removeAll = [&] {
        for (const Ref<ShelfItem>& item : *list)
            list->Remove(item);
    };
    EXPECT_THROW(removeAll(), std::logic_error);
}

TEST_F(ViewModelTest, PathsEndOnPropertiesSnapshotsAndCommands) {
    EXPECT_EQ(Shelf->FindProperty<int>("Level"), Shelf->Level);
    EXPECT_EQ(Shelf->FindProperty<int>("Count")->GetValue(), 5);
    EXPECT_EQ(Shelf->FindEnumProperty("Mood")->GetValue(), 2);
    EXPECT_EQ(Shelf->FindCollection("Items"), Shelf->Items);
    EXPECT_FALSE(Shelf->FindProperty<float>("Count"));
    // Each path fails for a reason of its own: letter case, no text, an empty step, a step into a
    // plain number, an index into an empty list, nothing picked yet, and a command where a
    // property is wanted.
    for (const char* path : {"count", "", "Items..Count", "Count.x", "Items.0.Label", "Picked.Label", "Tidy"})
        EXPECT_FALSE(Shelf->FindProperty(path)) << path;

    Shelf->FindCommand("Tidy")();
    Shelf->FindParameterizedCommand("Stock")(10);
    Shelf->FindCommand("Nothing")();
    // 5 + 1 from Tidy + 10 from Stock; an unknown name gives a command that can be called and does
    // nothing.
    EXPECT_EQ(Shelf->Count, 16);
    EXPECT_THROW(Shelf->FindCommand("Stock"), TypeError);
}

TEST_F(ViewModelTest, WhateverAPathPassesThroughRebindsItOnce) {
    const auto item = New<ShelfItem>("a");
    const auto view = Shelf->FindProperty<Ref<Context>>("Favourite");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Picked.Label", [&] { Shelf->PickedVariableContext->SetValue(item); }},
        {"Items.0.Label", [&] { Shelf->Items->Add(item); }},
        {"Favourite.Label", [&] { Shelf->FavouriteProperty->SetValue(item); }},
    };
    for (const auto& [path, change] : cases) {
        Shelf->FindProperty(path, Watcher.Get());
        // This watcher is gone by the end of the statement, so the change must pass over its
        // registration.
        Shelf->FindProperty(path, New<ShelfWatcher>().Get());
        // Registering the same watcher again must not make it hear the change twice.
        Shelf->FindProperty(path, Watcher.Get());
        change();
        EXPECT_THAT(Watcher->Take(), ElementsAre("rebind")) << path;
        EXPECT_EQ(Shelf->FindProperty(path), item->LabelProperty) << path;
    }
    EXPECT_EQ(view->GetValue(), item);
}

} // namespace
} // namespace TansyBrook
