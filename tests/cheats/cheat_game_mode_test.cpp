/*
 * Checks the cheats that play pictures: automatic painting, and the game mode that starts a
 * picture from the menu. The first fixture opens a real painting and advances its clock, while the
 * second works on the catalogue, rewards and sent events without opening a view. Both get their
 * game mode from CheatGameModeFactory, whose StartGame result is also what the lobby event carries
 * to analytics.
 */
#include <gmock/gmock.h>

#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/levels_data.h"
#include "cheats/auto_paint_test.h"
#include "cheats/cheat_game_mode.h"
#include "defs/config_deserializer.h"
#include "engine/scene/scene_object.h"
#include "level/lobby_controller.h"
#include "model/rewards/rewards_controller.h"
#include "painting/surface/pixel_image_view.h"
#include "support/model_test.h"
#include "support/painting_test.h"
#include "support/pictures.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

class CheatPainting : public PaintingTest {
protected:
    // The side is 8 cells, which gives the 64 fragments and the last cell (7, 7) that the tests
    // count on.
    CheatPainting() { AddPlainPicture("plain", 8, {{1, 1}}); }
};

TEST_F(CheatPainting, TheAutoPaintTestPaintsCellByCellUntilThePictureIsDone) {
    Open("plain");
    const Ref<AutoPaintTest> test = View()->Node()->AddComponent<AutoPaintTest>();
    test->Delay = 0.05f;
    test->Test();
    // At 0.05 s a cell, half a second paints about 10 of 64; the loose bounds allow for frame
    // timing. The whole picture needs about 3.2 s, well within the 10 s allowed below.
    RunSeconds(0.5);
    const int early = View()->NumPaintedFragments();
    EXPECT_GT(early, 3);
    EXPECT_LT(early, 64);
    // Cells go in the order of their ids, from the first.
    EXPECT_TRUE(View()->GetPixel(0, 0)->IsPainted);
    EXPECT_TRUE(View()->GetPixel(2, 0)->IsPainted);
    EXPECT_FALSE(View()->GetPixel(7, 7)->IsPainted);
    RunUntil([] { return Finishes().size() == 1; }, 10);
}

TEST_F(CheatPainting, TheCheatGameModeStartsAfreshAndEndsWithNothingPaidOrKept) {
    const Ref<LevelData> level = Open("plain");
    // One painted cell gives the level some progress, without which the reset to 0 below would
    // prove nothing.
    View()->Paint(View()->GetPixel(3, 3), false, true, {}, std::nullopt);
    Close();
    ASSERT_GT(level->Progress, 0);

    const Ref<IGameMode> mode = Resolve<CheatGameModeFactory>()->Create(level);
    EXPECT_FALSE(mode->NeedToShowAd());
    const StartGameResult start = mode->StartGame();
    EXPECT_EQ(start.ProgressState, ProgressStateType::New);
    EXPECT_EQ(level->Progress, 0);
    EXPECT_EQ(level->NewStatusEndTime, 0);
    const Ref<EndGameResult> end = mode->EndGame(true, false);
    EXPECT_TRUE(end->IsCompleted);
    EXPECT_FALSE(end->SaveResults);
    EXPECT_THAT(end->Rewards, testing::IsEmpty());
    EXPECT_EQ(end->BaseGoldAmount, 0);
}

class CheatPictureSource : public ModelTest {};

// The menu lists every picture of the catalogue, those of albums the player has not bought among them: such a one was
// never given, and its start was reported without a source, which is an error.
TEST_F(CheatPictureSource, APictureIsReportedWithTheSourceItCameFromOrElseTheMenus) {
    Resolve<LevelsData>()->Add(1, TestPictures::Def("sea1", "Seaside"), TestPictures::File({2, 2}));
    Resolve<LevelsData>()->Add(2, TestPictures::Def("wood1", "Woodland"), TestPictures::File({2, 2}));
    Resolve<RewardsController>()->Apply(ConfigDeserializer::Deserialize<Ref<RewardDef>>(
                                            R"({"$Type": "LevelsCollectionSetRewardDef", "Id": "Seaside"})"),
                                        {"InApp", "Shop"});
    // Drops what granting the album sent, so that the loop looks only at events of the starts.
    TakeSentEvents();
    for (const auto& [id, source] : {std::pair{"sea1", "Shop"}, {"wood1", "Cheats"}}) {
        const Ref<LevelData> level = Resolve<LevelsData>()->GetLevel(id);
        const StartGameResult start = Resolve<CheatGameModeFactory>()->Create(level)->StartGame();
        // The event is raised by hand because no lobby starts the game here; the frames then let
        // the report go out.
        Resolve<LobbyController>()->OnGameStarted.Raise(start);
        RunFrames();
        EXPECT_THAT(TakeSentValues("LevelStart", "picture_source"), testing::ElementsAre(source)) << id;
    }
}

} // namespace
} // namespace TansyBrook
