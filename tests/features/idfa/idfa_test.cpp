/*
 * Checks how many returns from a picture must pass before the tracking permission is asked for,
 * and what the asking window does to that number. Define restarts the game with new settings, the
 * controller picks and counts down the number, and IdfaData keeps it across saves. The window is
 * opened through the testers' command, whose task is awaited only after the test has pressed a
 * button.
 */
#include "app/steps/idfa_steps.h"
#include "core/commands/command_executor.h"
#include "defs/config_deserializer.h"
#include "features/idfa/idfa_controller.h"
#include "model/idfa/idfa_data.h"
#include "model/player/player_data.h"
#include "support/main_screen_test.h"

namespace TansyBrook {
namespace {

class IdfaTest : public MainScreenTest {
protected:
    // The restart makes the game read the new settings, and it replaces the services, so values in
    // IdfaData are to be set after this call.
    void Define(std::string_view json) {
        WriteContent("Defs/Idfa.json", json);
        Restart();
    }

    static Ref<IdfaController> Controller() { return Resolve<IdfaController>(); }
    static Ref<AskIdfaWindow> Window() { return Resolve<WindowManager>()->GetWindow<AskIdfaWindow>(); }
};

TEST_F(IdfaTest, TheFirstPassingEntrySetsTheReturnsToWait) {
    struct Case {
        std::string_view Exits;
        int Expected;
    };
    for (const auto& [exits, expected] : {
             // The first entry's restriction is false, so the second one gives 10. In the next
             // case both entries pass and the earlier one wins with 4. An empty list gives 0.
             Case{R"([{"Amount": 5, "Restrictions": [{"$Type": "BoolRestrictionDef", "Value": false}]},
                     {"Amount": 10}])",
                  10},
             Case{R"([{"Amount": 4}, {"Amount": 10}])", 4},
             Case{"[]", 0},
         }) {
        SCOPED_TRACE(exits);
        // Doubled braces are how fmt writes a single one, so the text becomes an object with the
        // list put in for the inner pair.
        Define(fmt::format(R"({{"IdfaCoreExits": {}}})", exits));
        // Starting from 7 proves that the empty list really writes a 0 and does not just leave the
        // old number.
        Resolve<IdfaData>()->IdfaCoreExitsLeft = 7;
        Controller()->ResetIdfaCoreExitsAmount();
        EXPECT_EQ(Controller()->IdfaCoreExitsLeft(), expected);
    }
}

TEST_F(IdfaTest, EachReturnCountsDownToZeroAndTheRestrictionPassesThere) {
    const auto noneLeft =
        ConfigDeserializer::Deserialize<RestrictionList>(R"([{"$Type": "NoIdfaCoreExitsLeftRestrictionDef"}])");
    Resolve<IdfaData>()->IdfaCoreExitsLeft = 2;
    Controller()->ReduceIdfaCoreExitsAmount();
    EXPECT_EQ(Controller()->IdfaCoreExitsLeft(), 1);
    EXPECT_FALSE(RestrictionDefUtils::IsPasses(noneLeft));
    // Two more returns with only 1 left: the number stops at 0 and does not go to -1.
    Controller()->ReduceIdfaCoreExitsAmount();
    Controller()->ReduceIdfaCoreExitsAmount();
    EXPECT_EQ(Controller()->IdfaCoreExitsLeft(), 0);
    EXPECT_TRUE(RestrictionDefUtils::IsPasses(noneLeft));
}

// Without the setting the device has no such permission: nothing is offered, but the testers' command still shows the
// mascot and the window, and going on changes no advertising id.
TEST_F(IdfaTest, WithoutThePermissionNothingIsOfferedButTheCommandShowsTheWindow) {
    // The restriction lists are empty, so no restriction can be the cause of the two refusals
    // below.
    Define(R"({"ShowOnStartRestrictions": [], "ShowOnPlayRestrictions": [], "IdfaCoreExits": [{"Amount": 3}]})");
    EXPECT_FALSE(Controller()->CanShowOnStart());
    EXPECT_FALSE(Controller()->CanShowOnPlay());

    Resolve<PlayerData>()->AdvertisingId = "before";
    const Task<> command = Resolve<CommandExecutor>()->ExecuteAsync<AskIdfaCommand>();
    // The window is null until it opens and takes input only once active, so both are checked
    // before pressing.
    RunUntil([] { return Window() && Window()->IsActive(); });
    Window()->OnContinueButtonClick();
    Await(command);
    EXPECT_EQ(Resolve<PlayerData>()->AdvertisingId, "before");
    EXPECT_EQ(Controller()->IdfaCoreExitsLeft(), 3);
}

TEST_F(IdfaTest, AWindowClosedWithoutGoingOnStillSetsTheReturns) {
    Define(R"({"IdfaCoreExits": [{"Amount": 2}]})");
    const Task<> command = Resolve<CommandExecutor>()->ExecuteAsync<AskIdfaCommand>();
    RunUntil([] { return Window() && Window()->IsActive(); });
    // Closing takes another way out of the window than going on, yet the command still ends and
    // sets the returns, here to 2.
    Window()->OnCloseButtonClick();
    Await(command);
    EXPECT_EQ(Controller()->IdfaCoreExitsLeft(), 2);
}

TEST_F(IdfaTest, TheRecordSurvivesARestartAndAnAbsentOneLeavesTheDefaults) {
    Resolve<IdfaData>()->IdfaCoreExitsLeft = 3;
    Resolve<IdfaData>()->WasWindowShown = true;
    const GameSave save = Resolve<GameData>()->Save();
    // Compared as exact text, so renaming or reordering the saved fields fails here.
    EXPECT_EQ(save.Parts.Find("IdfaData")->Dump(), R"({"IdfaCoreExitsLeft":3,"WasWindowShown":true})");
    Restart();
    Resolve<GameData>()->Restore(save);
    EXPECT_EQ(Resolve<IdfaData>()->IdfaCoreExitsLeft, 3);
    EXPECT_TRUE(Resolve<IdfaData>()->WasWindowShown);
    // The second restore runs on a restarted game with a save that has no IdfaData part, so 0 and
    // false are the defaults and not leftovers of the first.
    Restart();
    Resolve<GameData>()->Restore(GameSave::FromJson(Json::Parse(R"({"Version": 38})")));
    EXPECT_EQ(Resolve<IdfaData>()->IdfaCoreExitsLeft, 0);
    EXPECT_FALSE(Resolve<IdfaData>()->WasWindowShown);
}

} // namespace
} // namespace TansyBrook
