#include "liveops/mall/mall_window_decor_page.h"

#include <memory>
#include <string>
#include <vector>

#include "defs/config_deserializer.h"
#include "defs/mall/mall_def.h"
#include "defs/rooms/slots_def.h"
#include "liveops/mall/decor_item.h"
#include "liveops/mall/filter/decor_items_filter.h"
#include "liveops/mall/filter/decor_items_filter_panel.h"
#include "model/mall/mall_data.h"
#include "model/resources/resources_data.h"
#include "rooms/selector/slot_upgrade_commands.h"
#include "rooms/slots_controller.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// In slot order: the brass lamp for 100 and no day; the glass lamp for 300 on the story's second day ("01_Day"); the
/// red rug for 50 once no day is done, so on the first; the blue rug for 200 on a day the story lacks, which wins over
/// its count; the iron gate for 100 in the yard; the porch swing for 80 in the yard, whose slot waits for the lamp. The
/// old lamp and the wooden gate are free and never sold.
constexpr std::string_view Slots = R"({"Slots": [
    {"Id": "Lamp", "Location": "Hall", "DefaultItemId": "Lamp_Old", "Items": [
        {"Id": "Lamp_Old", "Icon": "Icons/Slots/Lamp_Old", "IsHidden": true},
        {"Id": "Lamp_Brass", "Icon": "Icons/Slots/Lamp_Brass", "Cost": {"Type": "Gold", "Amount": 100}},
        {"Id": "Lamp_Glass", "Cost": {"Type": "Gold", "Amount": 300}, "AvailabilityRestriction": [
            {"$Type": "DayCompletedRestrictionDef", "DayId": "01_Day"}]}]},
    {"Id": "Rug", "Location": "Hall", "DefaultItemId": "Rug_Old", "Items": [
        {"Id": "Rug_Old"},
        {"Id": "Rug_Red", "Cost": {"Type": "Gold", "Amount": 50}, "AvailabilityRestriction": [
            {"$Type": "CompletedDaysCountIsGreaterOrEqualRestrictionDef", "Count": 0}]},
        {"Id": "Rug_Blue", "Cost": {"Type": "Gold", "Amount": 200}, "AvailabilityRestriction": [
            {"$Type": "CompletedDaysCountIsGreaterOrEqualRestrictionDef", "Count": 1},
            {"$Type": "DayCompletedRestrictionDef", "DayId": "NoSuchDay"}]}]},
    {"Id": "Gate", "Location": "Yard", "DefaultItemId": "Gate_Wood", "Items": [
        {"Id": "Gate_Wood"}, {"Id": "Gate_Iron", "Cost": {"Type": "Gold", "Amount": 100}}]},
    {"Id": "Porch", "Location": "Yard", "Prerequisites": [{"SlotId": "Lamp"}], "Items": [
        {"Id": "Porch_Swing", "Cost": {"Type": "Gold", "Amount": 80}}]}]})";

constexpr std::string_view Store =
    R"({"$Type": "DecorStoreDef", "Name": "ui.mall.decor.title",
    "PagePrefab": "UI/MallWindow/DecorStorePage", "FilterGroups": [{"Name": "ui.mall.decor.filter.title", "FiltersData": [
        {"Name": "ui.mall.decor.filter.all", "Value": ""},
        {"Name": "room.hall", "Value": "Hall"}, {"Name": "room.yard", "Value": "Yard"}]}]})";

class DecorPageTest : public ModelTest {
protected:
    DecorPageTest() {
        WriteContent("Defs/Slots.json", Slots);
        Restart();
        Resolve<SlotsController>()->Initialize();
    }

    ~DecorPageTest() override {
        if (_page)
            _page->Dispose();
    }

    /// A page as the Mall makes it; a window is not needed to list the items.
    const Ref<MallWindowDecorPage>& OpenPage() {
        if (_page)
            _page->Dispose();
        _page = RootContainer().Create<MallWindowDecorPage>(
            ConfigDeserializer::Deserialize<Ref<MallStoreDef>>(Store).As<DecorStoreDef>(), Ref<MallWindow>());
        return _page;
    }

    static std::vector<std::string> Ids(const std::vector<Ref<DecorItem>>& items) {
        std::vector<std::string> ids;
        for (const Ref<DecorItem>& item : items)
            ids.push_back(item->ItemDef->Id);
        return ids;
    }
    std::vector<std::string> Shown() const { return Ids(_page->Decor->Items()); }
    Ref<DecorItem> Item(const std::string& id) const {
        for (const Ref<DecorItem>& item : _page->RawDecorItems())
            if (item->ItemDef->Id == id)
                return item;
        return nullptr;
    }
    /// Taps the item while another slot operation runs, so that the selector stays shut and the tap only counts as a
    /// look at the item.
    void TapWithTheSelectorBusy(const std::string& id) {
        StartSlotUpgradingCommand::CreateOperationCts();
        Await(_page->HandleDecorItemClick(Item(id)));
        StartSlotUpgradingCommand::RemoveOperationCts();
    }

    Ref<MallWindowDecorPage> _page;
};

TEST_F(DecorPageTest, EveryPricedItemIsListedWithItsPriceDayLockAndNewMark) {
    OpenPage();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Failed to find the day with id 'NoSuchDay'.")));
    ASSERT_THAT(Ids(_page->RawDecorItems()),
                ElementsAre("Lamp_Brass", "Lamp_Glass", "Rug_Red", "Rug_Blue", "Gate_Iron", "Porch_Swing"));
    struct Expected {
        std::string Id;
        int Cost;
        int UnlockDay;
        bool IsLocked;
        std::string Location;
    };
    for (const Expected& expected : std::vector<Expected>{{"Lamp_Brass", 100, 0, false, "Hall"},
                                                          {"Lamp_Glass", 300, 2, true, "Hall"},
                                                          {"Rug_Red", 50, 1, false, "Hall"},
                                                          {"Rug_Blue", 200, -1, true, "Hall"},
                                                          {"Gate_Iron", 100, 0, false, "Yard"},
                                                          {"Porch_Swing", 80, 0, true, "Yard"}}) {
        const Ref<DecorItem> item = Item(expected.Id);
        SCOPED_TRACE(expected.Id);
        EXPECT_EQ(item->Cost(), expected.Cost);
        EXPECT_EQ(item->UnlockDay(), expected.UnlockDay);
        EXPECT_EQ(item->IsLocked->GetValue(), expected.IsLocked);
        EXPECT_EQ(item->Location(), expected.Location);
        EXPECT_EQ(item->IsNew->GetValue(), !expected.IsLocked) << "a locked item is never marked new";
    }
    EXPECT_EQ(Item("Lamp_Brass")->Icon->GetValue(), "Icons/Slots/Lamp_Brass");
    EXPECT_EQ(_page->Filter->Filter(), "");
    EXPECT_EQ(_page->Filter->Order(), DecorItemsOrderType::NewestFirst);
    EXPECT_THAT(Shown(), ElementsAre("Rug_Blue", "Lamp_Brass", "Gate_Iron", "Porch_Swing", "Rug_Red", "Lamp_Glass"));
}

TEST_F(DecorPageTest, TheFilterKeepsOneRoomAndEachOrderIsStable) {
    OpenPage();
    TakeErrors();
    struct Case {
        std::string Filter;
        DecorItemsOrderType Order;
        std::vector<std::string> Shown;
    };
    using enum DecorItemsOrderType;
    const std::vector<Case> cases = {
        {"", PriceAscending, {"Rug_Red", "Porch_Swing", "Lamp_Brass", "Gate_Iron", "Rug_Blue", "Lamp_Glass"}},
        {"", PriceDescending, {"Lamp_Glass", "Rug_Blue", "Lamp_Brass", "Gate_Iron", "Porch_Swing", "Rug_Red"}},
        {"", NewestFirst, {"Rug_Blue", "Lamp_Brass", "Gate_Iron", "Porch_Swing", "Rug_Red", "Lamp_Glass"}},
        {"", OldestFirst, {"Lamp_Glass", "Rug_Red", "Lamp_Brass", "Gate_Iron", "Porch_Swing", "Rug_Blue"}},
        {"Hall", PriceAscending, {"Rug_Red", "Lamp_Brass", "Rug_Blue", "Lamp_Glass"}},
        {"Hall", OldestFirst, {"Lamp_Glass", "Rug_Red", "Lamp_Brass", "Rug_Blue"}},
        {"Yard", PriceDescending, {"Gate_Iron", "Porch_Swing"}},
        {"hall", PriceAscending, {}},
    };
    const Ref<DecorItemsFilter> filter = _page->Filter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Filter + " " + std::string(EnumName(c.Order)));
        filter->SetFilter(c.Filter);
        filter->SetOrder(c.Order);
        EXPECT_THAT(Shown(), ElementsAreArray(c.Shown));
        EXPECT_THAT(Ids(DecorItemsFilter::Apply(_page->RawDecorItems(), c.Filter, c.Order)), ElementsAreArray(c.Shown));
    }
}

// The panel marks the filter's choice, a choice made again changes nothing, and its two buttons open and close it.
TEST_F(DecorPageTest, ThePanelEditsTheFilterAndOpensOnOnePartAtATime) {
    OpenPage();
    TakeErrors();
    const Ref<DecorItemsFilter> filter = _page->Filter;
    const Ref<DecorItemsFilterPanel> panel = filter->FilterPanel->GetValue().As<DecorItemsFilterPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->TemplatePath(), "UI/MallWindow/DecorFilterPanel");
    ASSERT_EQ(panel->FiltersGroups->Count(), 1);
    const Ref<Collection<DecorFilterButton>> rooms = panel->FiltersGroups->At(0)->Filters;
    ASSERT_EQ(rooms->Count(), 3);
    EXPECT_EQ(panel->FiltersGroups->At(0)->GroupName, "ui.mall.decor.filter.title");
    EXPECT_EQ(rooms->At(1)->FilterName, "room.hall");
    const auto selected = [](const auto& buttons) {
        std::vector<bool> marks;
        for (const auto& button : *buttons)
            marks.push_back(button->IsSelected->GetValue());
        return marks;
    };
    EXPECT_THAT(selected(rooms), ElementsAre(true, false, false));
    ASSERT_EQ(panel->PriceSort->Count(), 2);
    ASSERT_EQ(panel->AgeSort->Count(), 2);
    EXPECT_EQ(panel->PriceSort->At(1)->Order, DecorItemsOrderType::PriceDescending);
    EXPECT_EQ(panel->AgeSort->At(0)->Order, DecorItemsOrderType::NewestFirst);
    EXPECT_THAT(selected(panel->PriceSort), ElementsAre(false, false));
    EXPECT_THAT(selected(panel->AgeSort), ElementsAre(true, false));

    // The counts outlive the test's body, as the page clears its items again when the fixture disposes it.
    const auto changes = std::make_shared<int>(0);
    const auto refills = std::make_shared<int>(0);
    filter->Changed.Subscribe(filter, [changes](const std::string&, DecorItemsOrderType) { ++*changes; });
    _page->Decor->OnItemsClear.Subscribe(_page, [refills] { ++*refills; });
    rooms->At(2)->OnClick();
    EXPECT_EQ(filter->Filter(), "Yard");
    EXPECT_THAT(Shown(), ElementsAre("Gate_Iron", "Porch_Swing"));
    EXPECT_THAT(selected(rooms), ElementsAre(false, false, true));
    rooms->At(2)->OnClick();
    filter->SetOrder(DecorItemsOrderType::NewestFirst);
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(*refills, 1);
    panel->PriceSort->At(0)->OnClick();
    EXPECT_EQ(filter->Order(), DecorItemsOrderType::PriceAscending);
    EXPECT_THAT(selected(panel->PriceSort), ElementsAre(true, false));
    EXPECT_THAT(selected(panel->AgeSort), ElementsAre(false, false));
    EXPECT_EQ(*changes, 2);

    const auto parts = [&] {
        return std::vector<bool>{panel->IsVisible->GetValue(), panel->FilterIsVisible->GetValue(),
                                 panel->SortingIsVisible->GetValue()};
    };
    EXPECT_THAT(parts(), ElementsAre(false, false, false));
    filter->OnFilterButtonClick();
    EXPECT_THAT(parts(), ElementsAre(true, true, false));
    filter->OnSortButtonClick();
    EXPECT_THAT(parts(), ElementsAre(true, false, true));
    filter->OnSortButtonClick();
    EXPECT_THAT(parts(), ElementsAre(false, false, false));
    filter->OnFilterButtonClick();
    panel->OnCloseButtonClick();
    EXPECT_THAT(parts(), ElementsAre(false, false, false));
    panel->SetVisible(true, DecorItemsFilterPanel::VisibilityOption::All);
    EXPECT_THAT(parts(), ElementsAre(true, true, true));
    panel->SetVisible(true, DecorItemsFilterPanel::VisibilityOption::Sorting);
    EXPECT_THAT(parts(), ElementsAre(true, false, true));
}

// A look at an item is for good: it is written into the save, and a page made after a restart shows it without its
// mark. A locked item, and one whose slot is not open yet, ignores taps and stays unseen.
TEST_F(DecorPageTest, TheNewMarkOnceSeenStaysGoneAcrossASave) {
    OpenPage();
    TakeErrors();
    TapWithTheSelectorBusy("Lamp_Brass");
    TapWithTheSelectorBusy("Rug_Blue");
    TapWithTheSelectorBusy("Porch_Swing");
    EXPECT_FALSE(Item("Lamp_Brass")->IsNew->GetValue());
    EXPECT_THAT(Resolve<MallData>()->DecorStoreData.ViewedItems(), ElementsAre("Lamp_Brass"));
    TapWithTheSelectorBusy("Lamp_Brass");
    EXPECT_THAT(Resolve<MallData>()->DecorStoreData.ViewedItems(), ElementsAre("Lamp_Brass"));

    _page->Dispose();
    _page = nullptr;
    SaveAndRestart();
    Resolve<SlotsController>()->Initialize();
    OpenPage();
    TakeErrors();
    EXPECT_FALSE(Item("Lamp_Brass")->IsNew->GetValue());
    EXPECT_TRUE(Item("Rug_Red")->IsNew->GetValue());
    EXPECT_TRUE(Item("Gate_Iron")->IsNew->GetValue());
}

// What the player buys is gone from the list once the Mall is back, under any filter, and the next page neither lists
// it nor keeps it among the items seen; a slot it opens unlocks that slot's items.
TEST_F(DecorPageTest, ABoughtItemLeavesTheList) {
    OpenPage();
    TakeErrors();
    TapWithTheSelectorBusy("Gate_Iron");
    _page->Filter->SetFilter("Yard");
    Resolve<ResourcesData>()->Gold()->Add(1000, false, {});
    Resolve<SlotsController>()->InstallSlotItem("Gate_Iron");
    _page->OnWindowActiveChanged(false);
    EXPECT_THAT(Shown(), ElementsAre("Gate_Iron", "Porch_Swing"));
    _page->OnWindowActiveChanged(true);
    EXPECT_THAT(Shown(), ElementsAre("Porch_Swing"));
    _page->Filter->SetFilter("");
    EXPECT_THAT(Shown(), ElementsAre("Rug_Blue", "Lamp_Brass", "Porch_Swing", "Rug_Red", "Lamp_Glass"));
    EXPECT_THAT(Resolve<MallData>()->DecorStoreData.ViewedItems(), ElementsAre("Gate_Iron"));

    // The brass lamp opens the porch's slot: its swing is unlocked, and new, once the Mall is back.
    Resolve<SlotsController>()->InstallSlotItem("Lamp_Brass");
    Resolve<SlotsController>()->TryUnlockSlots();
    EXPECT_TRUE(Item("Porch_Swing")->IsLocked->GetValue());
    _page->OnWindowActiveChanged(true);
    EXPECT_FALSE(Item("Porch_Swing")->IsLocked->GetValue());
    EXPECT_TRUE(Item("Porch_Swing")->IsNew->GetValue());
    EXPECT_THAT(Shown(), ElementsAre("Rug_Blue", "Porch_Swing", "Rug_Red", "Lamp_Glass"));

    OpenPage();
    TakeErrors();
    EXPECT_THAT(Ids(_page->RawDecorItems()), ElementsAre("Lamp_Glass", "Rug_Red", "Rug_Blue", "Porch_Swing"));
    EXPECT_THAT(Resolve<MallData>()->DecorStoreData.ViewedItems(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
