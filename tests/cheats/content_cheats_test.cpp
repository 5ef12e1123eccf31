/*
 * Runs the cheat menu against the shipped tutorial definitions and checks that its entries still
 * point at content that exists. One test looks entries up by their displayed name and expects them
 * unlocked, then opens a loot box through its entry. The other two create config cheats directly,
 * execute them and read the result back from the mechanic's current config. State is shared
 * through the container: a cheat changes the same CoreMechanicsData that the test resolved
 * beforehand.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "cheats/cheats_generator.h"
#include "features/loot_boxes/loot_boxes_controller.h"
#include "model/loot_boxes/loot_boxes_data.h"
#include "model/painting/core_mechanics_data.h"
#include "painting/mechanics/core_mechanic_config_cheat.h"
#include "painting/mechanics/target_rocket_def.h"
#include "persistence/game_data.h"
#include "runtime/data/files.h"
#include "support/definitions.h"
#include "support/windows_test.h"

namespace TansyBrook {
namespace {

/// The menu's fixed entries that name content, over the shipped definitions (the lessons included, which the tests'
/// own content leaves out).
class ContentCheats : public WindowsTest {
protected:
    // The tutorials have to be written before LoadDefinitions so that the load picks them up, and
    // GameData is initialized last, over the loaded definitions.
    ContentCheats() {
        WriteContent("Defs/Tutorials.json", ReadFile(ProjectFolder() / "content/Defs/Tutorials.json"));
        LoadDefinitions();
        Resolve<GameData>()->Initialize();
    }

    // Compares the whole name exactly and returns the first match, or null when no entry has it,
    // so a renamed entry shows up as null.
    static Ref<ICheat> Named(const CheatsGenerator& generator, const std::string& name) {
        for (const Ref<ICheat>& cheat : generator.Cheats()) {
            if (cheat->Name() == name)
                return cheat;
        }
        return nullptr;
    }
};

TEST_F(ContentCheats, EachEntryThatNamesContentReachesItOrWaitsLocked) {
    const Ref<CheatsGenerator> generator = RootContainer().Create<CheatsGenerator>();
    for (const char* name : {"Forced mechanic: Set HeatProgress to active",
                             "Forced mechanic: Set TargetRocket to active",
                             "Forced mechanic: Set StarProgress to active",
                             "TargetRocket TR_Config_1",
                             "TargetRocket TR_Config_2",
                             "TargetRocket TR_Config_3",
                             "TargetRocket TR_Config_4",
                             "StarProgress SP_Config_1",
                             "StarProgress SP_Config_2",
                             "StarProgress SP_Config_3",
                             "StarProgress SP_Config_4",
                             "Set config: Easy",
                             "Set config: Normal",
                             "Set config: Hard",
                             "Set config: VeryHard",
                             "Set config: Extreme",
                             "Play Tutorial: Paintings_WheelOfFortune",
                             "Play Tutorial: LeaguesTutorial",
                             "Play Tutorial: SubscriptionTutorial",
                             "Load scene: Mansion",
                             "Load scene: Prologue",
                             "Add dynamic collection Subscription",
                             "PlayInterstitial",
                             "PlayRewardedVideo"}) {
        const Ref<ICheat> cheat = Named(*generator, name);
        // A missing entry ends the test here, because the next line dereferences the pointer.
        ASSERT_TRUE(cheat) << name;
        EXPECT_FALSE(cheat->IsLocked()) << name;
    }
    // The loot box has no lock of its own: the box it opens is there, and it opens.
    const Ref<LootBoxData> box = Resolve<LootBoxesController>()->Find("FreeLevels");
    ASSERT_TRUE(box);
    // The count is taken beforehand so that the check measures the one opening, whatever number
    // the box starts with.
    const int opened = box->OpenCount;
    Named(*generator, "Activate Small Lootbox (1)")->Execute();
    EXPECT_EQ(box->OpenCount, opened + 1);
}

TEST_F(ContentCheats, AConfigTheMechanicLacksIsRefusedAndThePicturesGoOnWithTheOneForcedBefore) {
    const Ref<CoreMechanicsData> mechanics = Resolve<CoreMechanicsData>();
    // Searches by the Id projection. The iterator is compared with the end from a separate
    // Mechanics() call and is used again after cheats have run, so it relies on the list staying
    // the same container.
    const auto rockets = std::ranges::find(mechanics->Mechanics(), std::string("TargetRocket"), &CoreMechanicData::Id);
    ASSERT_NE(rockets, mechanics->Mechanics().end());
    // Config 3 is forced first because it differs from the TR_Config_1 a picture starts with; the
    // last check can then tell a kept choice from a fall back to the default.
    RootContainer().Create<CoreMechanicConfigCheat>(std::string("TargetRocket"), std::string("TR_Config_3"))->Execute();
    const auto unknown =
        RootContainer().Create<CoreMechanicConfigCheat>(std::string("TargetRocket"), std::string("TR_Config_9"));
    EXPECT_TRUE(unknown->IsLocked());
    // The lock alone does not stop Execute: called anyway, it throws, and the message names both
    // the mechanic and the config.
    EXPECT_THAT([&] { unknown->Execute(); }, testing::ThrowsMessage<std::invalid_argument>(
                                                 "The mechanic 'TargetRocket' has no config 'TR_Config_9'"));
    EXPECT_EQ((*rockets)->GetConfigDef()->Id, "TR_Config_3");
}

TEST_F(ContentCheats, EachRocketConfigIsATuningOfItsOwn) {
    const Ref<CoreMechanicsData> mechanics = Resolve<CoreMechanicsData>();
    const auto rockets = std::ranges::find(mechanics->Mechanics(), std::string("TargetRocket"), &CoreMechanicData::Id);
    ASSERT_NE(rockets, mechanics->Mechanics().end());
    EXPECT_EQ((*rockets)->GetConfigDef()->Id, "TR_Config_1") << "a picture gets the first";
    std::vector<std::string> tunings;
    for (int number = 1; number <= 4; ++number) {
        const std::string id = "TR_Config_" + std::to_string(number);
        RootContainer().Create<CoreMechanicConfigCheat>(std::string("TargetRocket"), id)->Execute();
        // Makes sure the forced config is the current one before its values are read below.
        ASSERT_EQ((*rockets)->GetConfigDef()->Id, id);
        const Ref<TargetRocketConfigDef> config = (*rockets)->GetConfigDef().As<TargetRocketConfigDef>();
        // Flattens a config into one comparable string. With whole-number fields, mode 1 and
        // stages of price 5 for 2 launches and price 8 for 3 give "1 5x2 8x3".
        std::string tuning = std::to_string(static_cast<int>(config->LaunchRocketMode));
        for (const Ref<TargetRocketConfigDataDef>& stage : config->Datas)
            tuning += " " + std::to_string(stage->Price) + "x" + std::to_string(stage->LaunchCount);
        tunings.push_back(tuning);
    }
    // unique only finds equal neighbours, hence the sort. It returns the leftover tail, which
    // starts at the end exactly when no two tunings match.
    std::ranges::sort(tunings);
    EXPECT_EQ(std::ranges::unique(tunings).begin(), tunings.end());
}

} // namespace
} // namespace TansyBrook
