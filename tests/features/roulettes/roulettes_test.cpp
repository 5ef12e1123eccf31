/*
 * Checks how a roulette picks a sector, counts its attempts and puts the won buff onto a picture.
 * The won sector is held by one controller, while the attempts are in data shared by the
 * controllers of that roulette and saved with the game. A test that wants a new draw therefore
 * asks for a new controller, and one that applies a reward keeps the controller that drew it.
 */
#include <gmock/gmock.h>

#include "catalogue/pictures/level_data.h"
#include "features/roulettes/painting_buff_reward.h"
#include "features/roulettes/roulette_controller.h"
#include "model/rewards/rewards_controller.h"
#include "model/roulettes/roulette_data.h"
#include "support/model_test.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

// Sectors 0 and 2 give the gold buff, 1 the brush; only the third has weight, unless the player has the gold for the
// second's restricted weight.
constexpr std::string_view Roulettes = R"({"Collection": [
    {"Id": "Wheel", "FirstSectorIdx": 1, "Sectors": [
        {"Weights": [{"Weight": 0}], "Rewards": [{"$Type": "PaintingBuffRewardDef", "Buff": "GoldMultiplier", "Amount": 1}]},
        {"Weights": [{"Weight": 50, "Restrictions": [
                        {"$Type": "ResourceRestrictionDef", "ResourceType": "Gold", "RequiredAmount": 1000000}]}],
         "Rewards": [{"$Type": "PaintingBuffRewardDef", "Buff": "BrushBooster", "Amount": 3}]},
        {"Weights": [{"Weight": 5}], "Rewards": [{"$Type": "PaintingBuffRewardDef", "Buff": "GoldMultiplier", "Amount": 2}]}]},
    {"Id": "Random", "Sectors": [{"Weights": [{"Weight": 1}]}]}]})";

class RoulettesTest : public ModelTest {
protected:
    RoulettesTest() {
        // Written before the restart, which is what makes the game read the test's roulettes.
        WriteContent("Defs/RouletteCollection.json", Roulettes);
        Restart();
    }

    static Ref<RouletteController> Controller(const std::string& id = "Wheel") {
        return Resolve<IRouletteControllerProvider>()->TryGetController(id);
    }
};

TEST_F(RoulettesTest, TheFirstSpinWinsTheFirstSectorAndLaterOnesDrawByWeight) {
    const Ref<RouletteController> first = Controller();
    // FirstSectorIdx decides while no attempt has been made, so sector 1 wins although its only
    // weight is restricted.
    EXPECT_EQ(first->RandomizeSectorIndex(), 1);
    EXPECT_EQ(first->RandomizeSectorIndex(), 1) << "the same controller keeps its sector";
    // Asking again gives the kept sector but still counts as an attempt.
    EXPECT_EQ(first->Data->AttemptsCount, 2);
    // The restricted weight fails and the first sector weighs nothing, so only the third can win.
    for (int spin = 0; spin < 20; ++spin)
        EXPECT_EQ(Controller()->RandomizeSectorIndex(), 2);
    // Two attempts by the first controller and twenty in the loop, all counted in the same data.
    EXPECT_EQ(Controller()->Data->AttemptsCount, 22);
    EXPECT_EQ(Resolve<RouletteCollectionData>()->Def().Collection[1].Sectors[0].GetWeight(), 1);
    EXPECT_EQ(Controller("Random")->RandomizeSectorIndex(), 0);
    EXPECT_FALSE(Controller("Missing"));
}

TEST_F(RoulettesTest, AForcedBuffWinsItsLastSectorAndOneThatNoSectorGivesChangesNothing) {
    // Sectors 0 and 2 both give this buff, and the last of them wins, even on a first attempt that
    // would otherwise give 1.
    RouletteController::SetForcedResult(PaintingBuffType::GoldMultiplier);
    EXPECT_EQ(Controller()->RandomizeSectorIndex(), 2);
    RouletteController::SetForcedResult(PaintingBuffType::SearchBooster);
    EXPECT_EQ(Controller()->RandomizeSectorIndex(), 2) << "not the first sector: an attempt was made";
    // The attempts were not saved, so the count is back at zero and the first sector wins again.
    Restart();
    EXPECT_EQ(Controller()->RandomizeSectorIndex(), 1);
}

TEST_F(RoulettesTest, TheAttemptsAreSavedAndThoseOfAWithdrawnRouletteDropped) {
    Controller()->RandomizeSectorIndex();
    // Wheel is not named here and keeps its one attempt. Withdrawn has no definition in the
    // content, so two entries are left of three.
    Resolve<RouletteCollectionData>()->Restore({{"Withdrawn", 4}, {"Random", 3}});
    SaveAndRestart();
    const std::vector<RouletteDataSave> saved = Resolve<RouletteCollectionData>()->Save();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Id, "Wheel");
    EXPECT_EQ(saved[0].AttemptsCount, 1);
    EXPECT_EQ(saved[1].AttemptsCount, 3);
    EXPECT_EQ(Controller()->RandomizeSectorIndex(), 2) << "the first spin was made before the restart";
}

TEST_F(RoulettesTest, TheWonBuffGoesOntoThePicture) {
    // A picture without a painting file, which says so once.
    const Ref<LevelData> picture = New<LevelData>(0, New<LevelDef>(), "");
    const Ref<RouletteController> controller = Controller();
    EXPECT_THROW(controller->ApplyReward(picture), std::out_of_range) << "nothing has won yet";
    controller->RandomizeSectorIndex();
    // Drops the events sent so far, so that the check below sees only those of ApplyReward.
    TakeSentEvents();
    const RewardList rewards = controller->ApplyReward(picture);
    ASSERT_EQ(rewards.size(), 1u);
    // Applying again adds a second buff and does not replace the first or raise its amount.
    controller->ApplyReward(picture);
    EXPECT_THAT(picture->Buffs().Items(),
                testing::ElementsAre(PaintingBuffType::BrushBooster, PaintingBuffType::BrushBooster));
    EXPECT_THAT(picture->BuffAmounts().Items(), testing::ElementsAre(3, 3));
    // The event reports one reward received each time, not the buff's amount of 3.
    EXPECT_THAT(TakeSentValues("ResourceReceived", "amount"), testing::ElementsAre("1", "1"));
    TakeErrors();
}

} // namespace
} // namespace TansyBrook
