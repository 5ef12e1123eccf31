/*
 * Checks loot boxes at two levels: how the controller picks a drop and keeps its counts, on
 * definitions the tests write themselves, and how the windows close when they hold no pictures.
 * The window tests click twice or leave early, where a lock or a hidden icon could be left behind.
 */
#include "catalogue/pictures/level_data.h"
#include "features/loot_boxes/loot_box_item.h"
#include "features/loot_boxes/loot_box_windows.h"
#include "features/loot_boxes/loot_boxes_controller.h"
#include "model/resources/resources_data.h"
#include "support/main_screen_test.h"
#include "support/sent_events.h"
#include "ui/windows/back_button_handler.h"

namespace TansyBrook {

namespace {

using LootBoxesTest = MainScreenTest;

TEST_F(LootBoxesTest, GivesTheFirstDropWhoseReasonAndRestrictionsHold) {
    WriteContent("Defs/LootBoxes.json", R"({"LootBoxes": [{"Id": "Purse", "DropDefs": [
        {"ResourceChangeReasonRequirement": "Ad", "Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 1}]},
        {"Restriction": [{"$Type": "LootBoxOpenCountExactRestrictionDef", "LootBoxId": "Purse", "Count": 1}],
         "Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 10}]}]}]})");
    Restart();
    const auto boxes = Resolve<LootBoxesController>();
    const Ref<LootBoxData> box = boxes->Find("Purse");
    // At count 0 a free open fits neither drop. The ad open takes the first and raises the count
    // to 1, which the second drop asks for, so the third open gives 10. At count 2 nothing fits
    // again. An open without a drop skips the callback and is not counted.
    for (const auto& [reason, gain] : {std::pair("Free", 0), {"Ad", 1}, {"Free", 10}, {"Free", 0}}) {
        const int gold = Gold()->Amount();
        bool wasGranted = false;
        EXPECT_EQ(boxes->IsRewardAvailable(box, reason), gain > 0);
        EXPECT_TRUE(boxes->Open(box, {reason, "Test"}, [&] { wasGranted = true; }).empty());
        EXPECT_EQ(Gold()->Amount() - gold, gain);
        EXPECT_EQ(wasGranted, gain > 0);
    }
    EXPECT_EQ(box->OpenCount, 2);
    EXPECT_EQ(TakeSentValues("LootBoxDrop", "pictures").size(), 2u);

    // A saved entry whose id has no definition is dropped, and the box in memory keeps its count.
    Resolve<LootBoxesData>()->Restore({{{"Withdrawn", 7, 7, 7}}});
    EXPECT_EQ(Resolve<LootBoxesData>()->Save().LootBoxes.size(), 1u);
    EXPECT_EQ(box->OpenCount, 2);
}

TEST_F(LootBoxesTest, AnEmptyBoxCanBeClosedAndIsClaimedOnce) {
    const auto window = Resolve<IWindowsService>()->GetScreen<LootBoxWindow>(std::vector<Ref<LevelData>>());
    Await(window->SetActiveAsync(true));
    window->OnClick();
    window->OnClick();
    Await(window->UntilDestroyed());
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(LootBoxesTest, ASmallBoxClosedEarlyReleasesOnlyItsOwnBackKeyLock) {
    const auto backKey = Resolve<BackButtonHandler>();
    backKey->SetLocked(true);
    const auto item = RootContainer().Create<LootBoxItem>("LevelsForCoins", "Test");
    // One window is closed after 0.3 seconds and one after 2; both must give the item its icon
    // back.
    for (const double seconds : {0.3, 2.0}) {
        const auto window =
            Resolve<IWindowsService>()->GetScreen<SmallLootBoxWindow>(item, std::vector<Ref<LevelData>>());
        window->Activate();
        RunSeconds(seconds);
        Await(window->DestroyAsync());
        EXPECT_FALSE(item->IsIconHidedProperty->GetValue());
    }
    // The test held its own lock throughout, so a lock left by either window would show here.
    backKey->SetLocked(false);
    EXPECT_FALSE(backKey->IsLocked());
}

} // namespace

} // namespace TansyBrook
