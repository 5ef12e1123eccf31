/*
 * Executes cheats on resources, boosters, time, pictures, loot boxes and tutorials and checks the
 * models they act on. The tests build their cheats through the root container and read the outcome
 * from data resolved in the same program, not from the cheats themselves. Where the player's
 * starting amount isn't known, a test either sets it first or remembers it and checks the
 * difference.
 */
#include <gmock/gmock.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/levels_data.h"
#include "cheats/commands/level_cheats.h"
#include "cheats/commands/resource_cheats.h"
#include "cheats/commands/time_cheats.h"
#include "core/time/time_provider.h"
#include "defs/game_def.h"
#include "defs/quests/tutorial_def.h"
#include "engine/host/stored_settings.h"
#include "features/loot_boxes/loot_box_cheats.h"
#include "features/loot_boxes/loot_boxes_controller.h"
#include "level/gameplay_energy/gameplay_energy_cheats.h"
#include "model/boosters/booster_data.h"
#include "model/boosters/boosters_data.h"
#include "model/resources/resource_change_reason.h"
#include "quests/tutorial/tutorial_cheats.h"
#include "runtime/tasks/time.h"
#include "support/main_screen_test.h"
#include "support/pictures.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

using testing::IsEmpty;

/// Owns a subscription.
class Watcher final : public virtual Object {};

class FamilyCheats : public MainScreenTest {
protected:
    template <class T, class... Args>
    static Ref<T> Make(Args... args) {
        // The arguments are taken by value and moved on as deduced: a bare literal would arrive as
        // const char*, while std::string(...) arrives as a string.
        return RootContainer().Create<T>(std::move(args)...);
    }
    static Ref<ResourceData> Resource(ResourceType type) { return Resolve<ResourcesData>()->Get(type); }
    static void Set(ResourceType type, int amount) { Resource(type)->SetAmount(amount); }
};

TEST_F(FamilyCheats, AddingAndSpendingKeepToTheCapacityAndToWhatIsThereAndReportNothing) {
    // Empties the list of sent events, so that the check at the end sees only what came during
    // this test.
    TakeSentEvents();
    const Ref<ResourceData> energy = Resource(ResourceType::Energy);
    ASSERT_TRUE(energy->IsLimited());
    const int capacity = energy->Capacity();

    // From a full store, 100 more is cut back to the capacity; the same amount with true as the
    // second argument goes 100 past it.
    Set(ResourceType::Energy, capacity);
    Make<AddEnergyCheat>(100)->Execute();
    EXPECT_EQ(energy->Amount(), capacity);
    Make<AddEnergyCheat>(100, true)->Execute();
    EXPECT_EQ(energy->Amount(), capacity + 100);

    // 30 less 50 stops at 0 rather than at -20, and a second tap at 0 stays there.
    Set(ResourceType::Energy, 30);
    Make<SpendEnergyCheat>(50)->Execute();
    EXPECT_EQ(energy->Amount(), 0);
    Make<SpendEnergyCheat>(50)->Execute();
    EXPECT_EQ(energy->Amount(), 0);

    const Ref<ResourceData> gameplay = Resource(ResourceType::GameplayEnergy);
    gameplay->SetAmount(40);
    Make<SpendGameplayEnergyCheat>(100)->Execute();
    EXPECT_EQ(gameplay->Amount(), 0);
    Make<AddGameplayEnergyCheat>(5)->Execute();
    EXPECT_EQ(gameplay->Amount(), 5);

    const int gold = Gold()->Amount();
    Make<AddResourcesCheat>(ResourceType::Gold, 2500)->Execute();
    EXPECT_EQ(Gold()->Amount(), gold + 2500);
    EXPECT_THAT(TakeSentEvents("ResourceChange"), IsEmpty());
}

TEST_F(FamilyCheats, ResettingEmptiesTheMainResourcesAndTheBoostersOnly) {
    // Each listed resource gets 7, so that one left alone can be told from one emptied: the first
    // four must end at 0, the last three at 7.
    for (const ResourceType type :
         {ResourceType::Gold, ResourceType::Star, ResourceType::Energy, ResourceType::Dynamite,
          ResourceType::PixelBucks, ResourceType::CashbackCoupons, ResourceType::GameplayEnergy})
        Set(type, 7);
    Make<ResetResourcesCheat>()->Execute();
    for (const ResourceType type :
         {ResourceType::Gold, ResourceType::Star, ResourceType::Energy, ResourceType::Dynamite})
        EXPECT_EQ(Resource(type)->Amount(), 0) << EnumName(type);
    for (const ResourceType type :
         {ResourceType::PixelBucks, ResourceType::CashbackCoupons, ResourceType::GameplayEnergy})
        EXPECT_EQ(Resource(type)->Amount(), 7) << EnumName(type);

    const std::vector<Ref<BoosterData>>& boosters = Resolve<BoostersData>()->Boosters();
    ASSERT_FALSE(boosters.empty());
    // One booster above 0 is enough to see the reset work; the second reset then runs on empty
    // boosters and must leave them at 0.
    boosters.front()->SetAmount(3);
    Make<ResetBoostersCheat>()->Execute();
    Make<ResetBoostersCheat>()->Execute();
    for (const Ref<BoosterData>& booster : boosters)
        EXPECT_EQ(booster->Amount(), 0);
}

TEST_F(FamilyCheats, ShiftsAddUpInTheStoredSettingsAndAResetDeletesThem) {
    const Ref<ITimeProvider> time = Resolve<ITimeProvider>();
    const int before = time->GetUtcTime();
    const Ref<ShiftTimeCheat> hour = Make<ShiftTimeCheat>(3600, std::string("+1 hour"));
    const std::string name = hour->Name();
    hour->Execute();
    hour->Execute();
    RunFrames(2);
    EXPECT_EQ(StoredSettings::Current().GetInt("TimeShift"), 7200);
    // At least 7200 rather than exactly that, because the clock itself may move on while the
    // frames run.
    EXPECT_GE(time->GetUtcTime() - before, 7200);
    EXPECT_EQ(hour->Name(), name);
    // 7200 - 10800 = -3600: shifts add up across different cheats, and the sum may go below zero.
    Make<ShiftTimeCheat>(-10800, std::string("-3 hours"))->Execute();
    EXPECT_EQ(time->TimeShift(), -3600);
    Make<ResetTimeShiftCheat>()->Execute();
    RunFrames(2);
    EXPECT_EQ(time->TimeShift(), 0);
    // The key itself has to go; a stored 0 would fail here.
    EXPECT_FALSE(StoredSettings::Current().HasKey("TimeShift"));

    Make<SetTimeSpeedCheat>(0.5F)->Execute();
    EXPECT_EQ(Time::Scale(), 0.5F);
    // The engine's time runs four times as fast, the game clock at its own pace.
    Make<SetTimeSpeedCheat>(4.0F)->Execute();
    const double engineBefore = Time::Now();
    const int clockBefore = time->GetUtcTime();
    // 600 frames are 10 seconds at a sixtieth of a second each: 10 * 4 = 40 for the engine and 10
    // for the clock, which counts whole seconds and so gets a tolerance of 1.
    RunFrames(600);
    EXPECT_NEAR(Time::Now() - engineBefore, 40, 0.1);
    EXPECT_NEAR(time->GetUtcTime() - clockBefore, 10, 1);
    Make<SetTimeSpeedCheat>(1.0F)->Execute();
    EXPECT_EQ(Time::Scale(), 1.0F);
}

TEST_F(FamilyCheats, CompletingLeavesTheLastPicturesAndNothingWhenAskedToLeaveMoreThanThereAre) {
    // Four added pictures make sure of the three needed below: two to leave and at least one to
    // complete.
    for (int index = 0; index < 4; ++index)
        Resolve<LevelsData>()->Add(9000 + index, TestPictures::Def("free" + std::to_string(index)),
                                   TestPictures::File({2, 2}));
    const Ref<ILevelsCollectionController> controller = Resolve<ILevelsCollectionController>();
    // Kept as it was before the taps; what remains is compared with it further down.
    const LevelList free = controller->GetAllNotCollectedLevels();
    ASSERT_GE(free.size(), 3U);
    int changes = 0;
    const auto watcher = New<Watcher>();
    // The callback refers to a local counter, so the watcher is unsubscribed before the test ends.
    controller->OnChange.Subscribe(watcher, [&] { ++changes; });

    // Asked to leave one more than there are, the cheat completes nothing and reports no change
    // either.
    Make<CompleteLevelsCheat>(std::string(), static_cast<int>(free.size()) + 1)->Execute();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(controller->GetAllNotCollectedLevels().size(), free.size());

    // Of n pictures the first n - 2 are completed under a single change; what remains is the tail
    // of the old list, in its old order.
    Make<CompleteLevelsCheat>(std::string(), 2)->Execute();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(controller->GetAllNotCollectedLevels(), LevelList(free.end() - 2, free.end()));
    EXPECT_EQ(free.front()->ProgressState, ProgressStateType::Completed);
    controller->OnChange.UnsubscribeAll(watcher);

    // With 0 to leave, both remaining pictures could go; that two are still there shows that the
    // first argument ruled them out.
    Make<CompleteLevelsCheat>(std::string("no such size"), 0)->Execute();
    EXPECT_EQ(controller->GetAllNotCollectedLevels().size(), 2U);
}

TEST_F(FamilyCheats, TheSmallBoxOpensAsManyTimesAsTheEntrySays) {
    const Ref<LootBoxData> box = Resolve<LootBoxesController>()->Find("FreeLevels");
    // OpenCount is read through this reference, so a missing box has to end the test here.
    ASSERT_TRUE(box);
    const int before = box->OpenCount;
    Make<ActivateSmallLootboxCheat>(100)->Execute();
    EXPECT_EQ(box->OpenCount, before + 100);
}

TEST_F(FamilyCheats, ATutorialThatTheDefinitionsLackShowsLocked) {
    const auto tutorial = New<TutorialDef>();
    tutorial->Id = "Known";
    // Added to the live definitions, so that one id is known and the other isn't, whatever else
    // they hold.
    Resolve<GameDef>()->Tutorials->Tutorials.push_back(tutorial);
    EXPECT_TRUE(Make<PlayTutorialCheat>(std::string("No such tutorial"))->IsLocked());
    EXPECT_FALSE(Make<PlayTutorialCheat>(std::string("Known"))->IsLocked());
    // Neither tap has an expectation of its own: the test passes as long as they don't throw.
    Make<PlayTutorialCheat>(std::string("No such tutorial"))->Execute();
    Make<SkipTutorialCheat>()->Execute();
}

} // namespace
} // namespace TansyBrook
