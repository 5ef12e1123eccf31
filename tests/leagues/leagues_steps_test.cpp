#include "catalogue/pictures/playing_level_data.h"
#include "defs/leagues/leagues_def.h"
#include "leagues/leagues_controller.h"
#include "leagues/leagues_steps.h"
#include "model/leagues/leagues_data.h"
#include "persistence/game_state_controller.h"
#include "quests/tutorial/tutorial.h"
#include "quests/tutorial/tutorial_controller.h"
#include "support/fake_leaderboard.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

/// A tutorial that holds its first state, so that the test sees it playing.
constexpr char HoldingTemplate[] = R"({
    "StateMachineAutoInjector": {},
    "StateMachine": {"States": {"Hold": {"Actions": [{"$Type": "WaitAction", "Time": 1000}]}}}
})";

class LeaguesStepsTest : public ModelTest {
protected:
    LeaguesStepsTest() {
        WriteContent("Templates/Tutorials/Test/Hold.json", HoldingTemplate);
        WriteContent("Defs/Tutorials.json", R"({"Tutorials": [{"Id": "LeaguesTutorial", "Fsm": "Tutorials/Test/Hold",
                                                              "AllowedPlacements": ["GameResults"]}]})");
        Restart();
        Resolve<IGameStateController>()->SetEnabled(true);
    }

    /// Runs the step of "End Core" for a picture that ended.
    void EndPicture(bool completed) {
        const Ref<PlayingLevelData> picture = EndedPicture(37, completed);
        Await(RootContainer().Create<HandleLeaguesGameResultsDataTask>()->RunAsync(picture, {}));
        RunFrames(2);
    }
    static std::string Playing() {
        const Ref<Tutorial> playing = Resolve<TutorialController>()->PlayingTutorial();
        return playing ? playing->Def->Id : "";
    }
    static Ref<LeaguesData> Data() { return Resolve<LeaguesData>(); }
};

// The step counts only a completed picture, but offers the tutorial after any picture to a player without a name,
// and does nothing at all while the leagues are closed.
TEST_F(LeaguesStepsTest, TheResultsStepCountsCompletedPicturesAndOffersTheTutorialToThePlayerWithoutAName) {
    ASSERT_FALSE(Data()->AreLeaguesAvailable()) << "a new player has finished no pictures";
    EndPicture(true);
    EXPECT_EQ(Data()->Meta.PicturesCountDiff, 0);
    EXPECT_EQ(Playing(), "");

    Data()->Def()->Restriction.clear();
    Data()->PlayerName = "Hedge Hog";
    EndPicture(true);
    EXPECT_EQ(Data()->Meta.PicturesCountDiff, 1);
    EXPECT_EQ(Playing(), "") << "a named player has registered before";

    Data()->PlayerName.clear();
    EndPicture(false);
    EXPECT_EQ(Data()->Meta.PicturesCountDiff, 1) << "a failed picture adds nothing";
    EXPECT_EQ(Playing(), "LeaguesTutorial");
}

} // namespace
} // namespace TansyBrook
