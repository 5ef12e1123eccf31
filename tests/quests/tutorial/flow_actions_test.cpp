/*
 * Tutorial actions are put one at a time into a tiny state machine, and the active state tells
 * whether the action finished, still holds its state or sent an event too late. Machine wraps the
 * action's JSON, and the Start of either fixture instantiates it in place of the graph before it
 * and runs one frame. Fakes in the root container stand in for the cutscenes of the quest tests
 * and the scenarios of the screen tests; the test decides when those are over, by clearing the
 * queue or calling the kept callback. The clip and video tests let game time pass instead.
 */
#include <set>

#include <fmt/format.h>

#include "defs/quests/quests_def.h"
#include "engine/graphs/state_machine.h"
#include "engine/scene/scene.h"
#include "launch/loading_screen.h"
#include "main_screen/stars_info.h"
#include "model/player/settings_controller.h"
#include "model/quests/quests_data.h"
#include "model/resources/resources_data.h"
#include "persistence/game_state_controller.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/quest_player.h"
#include "quests/scenarios/scenarios_controller.h"
#include "quests/tutorial/actions/flow_actions.h"
#include "quests/tutorial/actions/screen_actions.h"
#include "support/fake_quest_player.h"
#include "support/main_screen_test.h"
#include "support/model_test.h"
#include "view/video/skippable_video_player.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

/// A machine that runs the action in "Step", goes to "Done" on "Met" or when the step is done, and to "Aside" on
/// "Skip". "Aside" would also take "Met", to "Wrong", so that an event sent after its state was left shows.
std::string Machine(std::string_view action) {
    // The action is a format argument, so its braces pass through unchanged. A test that builds
    // the action with fmt::format has to double the braces in its own text.
    return fmt::format(R"({{"StateMachine": {{"States": {{
        "Step": {{"Actions": [{}], "Transitions": {{"Met": "Done", "FINISHED": "Done", "Skip": "Aside"}}}},
        "Done": {{}}, "Aside": {{"Transitions": {{"Met": "Wrong"}}}}, "Wrong": {{}}}}}},
        "StateMachineAutoInjector": {{}}}})",
                       action);
}

// The prehistory gives a time when the quest's stage cannot be bought yet because something plays.
// The cost of 2 makes a payment visible, 3 stars becoming 1, and the second stage shows that one
// purchase plays one stage only.
constexpr char Quests[] = R"({
    "Days": [{"Id": "00_Prologue", "Quests": ["TwoStages"]}, {"Id": "ComingSoonDay"}],
    "Quests": [
        {"Id": "TwoStages", "Prehistory": "Scenarios/TwoStages_Prehistory", "Cost": {"Type": "Star", "Amount": 2},
         "Reward": {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 40},
         "Scenarios": [{"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/TwoStages_1"},
                       {"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/TwoStages_2"}]}]
})";

class QuestActionsTest : public ModelTest {
protected:
    // The definitions are written before Restart so that the restarted game reads them, and the
    // fake is bound and subscribed after it. The subscription passes each started quest to the
    // fake, which is how UpdateNewQuests makes it play. The field is weak, so the fixture itself
    // does not keep the player alive once the constructor returns.
    QuestActionsTest() {
        WriteContent("Defs/Quests.json", Quests);
        Restart();
        const auto player = New<FakeQuestPlayer>();
        RootContainer().BindInstance(player).As<IQuestPlayer>();
        _player = player;
        Controller()->QuestStarted.Subscribe(player, [this](const Ref<QuestData>& quest) { _player->Enqueue(quest); });
        Resolve<IGameStateController>()->SetEnabled(true);
    }
    // The fixture's members outlive TearDown, so the graph is let go here and not left to the
    // destructor.
    void TearDown() override { _graph = nullptr; }

    static Ref<QuestsController> Controller() { return Resolve<QuestsController>(); }
    static Ref<ResourceData> Stars() { return Resolve<ResourcesData>()->Star(); }
    // Destroying the earlier graph keeps two machines from acting at once, so check a returned
    // machine before the next Start. The one frame lets the action begin, and tests read its first
    // effects right after the call.
    Ref<StateMachine> Start(std::string_view action) {
        if (_graph)
            _graph->Destroy();
        _graph = Instantiate(Machine(action));
        RunFrames(1);
        return _graph->GetComponent<StateMachine>();
    }

    Weak<FakeQuestPlayer> _player;
    Ref<SceneObject> _graph;
};

TEST_F(QuestActionsTest, AStageIsBoughtAndPlayedOnlyWhenNothingPlaysAndTheQuestIsActive) {
    static constexpr char purchase[] =
        R"({{"$Type": "PurchaseQuestStageAction", "QuestId": "{}", "FinishEvent": "Met"}})";
    const Ref<StateMachine> unknown = Start(fmt::format(purchase, "Nobody"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Can't find active quest [Nobody]")));
    RunFrames(2);
    // A refused purchase leads to neither Met nor FINISHED, so the lesson stays where it is.
    EXPECT_EQ(unknown->ActiveStateName(), "Step");

    // The quest's prehistory is still playing.
    Controller()->UpdateNewQuests();
    ASSERT_TRUE(_player->IsPlaying());
    // With 3 stars against a cost of 2, the refusal below can only come from the playing
    // prehistory, not from a lack of stars.
    Stars()->Add(3, false, {});
    const Ref<StateMachine> busy = Start(fmt::format(purchase, "TwoStages"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Can't purchase quest stage while playing")));
    RunFrames(2);
    EXPECT_EQ(busy->ActiveStateName(), "Step");
    EXPECT_EQ(Stars()->Amount(), 3);

    // An empty Scheduled means that the fake no longer plays. The prehistory is then ended by
    // hand, because the fake does not report it, and only after both steps can the stage be
    // bought.
    _player->Scheduled.clear();
    Controller()->EndPrehistory(Resolve<QuestsData>()->FindActiveQuest("TwoStages"));
    const Ref<StateMachine> fsm = Start(fmt::format(purchase, "TwoStages"));
    EXPECT_EQ(Stars()->Amount(), 1);
    EXPECT_THAT(_player->Stages, ElementsAre("Scenarios/TwoStages_1"));
    RunFrames(3);
    // The stars are already spent, but the state lasts as long as the stage plays and is left one
    // frame after the queue is emptied.
    EXPECT_EQ(fsm->ActiveStateName(), "Step");
    _player->Scheduled.clear();
    RunFrames(1);
    EXPECT_EQ(fsm->ActiveStateName(), "Done");
}

TEST_F(QuestActionsTest, PlayingTheQuestsHoldsTheStateWhileACutscenePlays) {
    const Ref<StateMachine> fsm = Start(R"({"$Type": "PlayQuestAction"})");
    RunFrames(2);
    EXPECT_EQ(fsm->ActiveStateName(), "Done");

    // The same action now starts with a prehistory in the queue, so it has to wait where it
    // finished at once before.
    Controller()->UpdateNewQuests();
    const Ref<StateMachine> playing = Start(R"({"$Type": "PlayQuestAction"})");
    RunFrames(2);
    EXPECT_EQ(playing->ActiveStateName(), "Step");
    _player->Scheduled.clear();
    RunFrames(2);
    EXPECT_EQ(playing->ActiveStateName(), "Done");
}

/// Keeps the requests; the test says when one has played.
class KeepingScenarios final : public IScenariosController {
public:
    Task<> ScheduleScenario(std::string, std::string, Callback<void()>) override { return {}; }
    // This overload alone records a request; the others drop theirs. Ids and Played grow together,
    // so the last entry of each belongs to the latest request.
    Task<> ScheduleScenario(Ref<Template>, std::string scenarioId, Callback<void()> onPlayed) override {
        Ids.push_back(scenarioId);
        Played.push_back(onPlayed);
        return {};
    }
    Task<> ScheduleScenario(std::string, bool, std::string, Callback<void()>) override { return {}; }
    bool PlayScheduledScenarios() override { return false; }
    Task<> WhilePlaying() const override { return {}; }
    bool IsPlaying() const override { return !Played.empty(); }

    std::vector<std::string> Ids;
    std::vector<Callback<void()>> Played;
};

class ScreenActionsTest : public MainScreenTest {
protected:
    ScreenActionsTest() {
        const auto scenarios = New<KeepingScenarios>();
        RootContainer().BindInstance(scenarios).As<IScenariosController>();
        _scenarios = scenarios;
        WriteContent("Templates/Tutorials/Test/FirstLesson.json", R"({"Name": "FirstLesson"})");
    }
    void TearDown() override { _graph = nullptr; }

    Ref<StateMachine> Start(std::string_view action) {
        if (_graph)
            _graph->Destroy();
        _graph = Instantiate(Machine(action));
        RunFrames(1);
        return _graph->GetComponent<StateMachine>();
    }
    static MainScreenElementType Visible() { return Main()->Elements()->VisibleElements(); }
    static Ref<StarsInfoScreen> StarsScreen() { return Resolve<WindowManager>()->GetWindow<StarsInfoScreen>(); }

    Weak<KeepingScenarios> _scenarios;
    Ref<SceneObject> _graph;
};

TEST_F(ScreenActionsTest, TheElementsStayHiddenUntilAFrameAfterTheStateIsLeft) {
    const Ref<StateMachine> fsm = Start(R"({"$Type": "SetMainScreenElementsVisibilityAction"})");
    EXPECT_EQ(Visible(), MainScreenElementType::None);
    RunFrames(3);
    EXPECT_EQ(fsm->ActiveStateName(), "Step");
    fsm->SendEvent("Skip");
    // The event has already moved the machine to Aside, but the elements come back only in the
    // frames that follow.
    EXPECT_EQ(Visible(), MainScreenElementType::None);
    RunFrames(2);
    EXPECT_EQ(Visible(), MainScreenElementType::All);
}

TEST_F(ScreenActionsTest, AScenarioHidesTheMainScreenWhileQueuedAndLeadsOnOnlyFromItsState) {
    static constexpr char scenario[] =
        R"({"$Type": "PlayScenarioAction", "ScenarioPrefab": "Tutorials/Test/FirstLesson", "FinishEvent": "Met"})";
    const Ref<StateMachine> fsm = Start(scenario);
    EXPECT_THAT(_scenarios->Ids, ElementsAre("FirstLesson"));
    RunFrames(3);
    EXPECT_EQ(Visible(), MainScreenElementType::None);
    // Calling the kept callback stands for the scenario's end. The state and the elements are
    // checked with no frame between, so both must change within the call.
    _scenarios->Played.back()();
    EXPECT_EQ(fsm->ActiveStateName(), "Done");
    EXPECT_EQ(Visible(), MainScreenElementType::All);

    // Played after its state was left, it sends nothing.
    const Ref<StateMachine> left = Start(scenario);
    left->SendEvent("Skip");
    EXPECT_EQ(Visible(), MainScreenElementType::All);
    // Aside takes Met to Wrong, so a late event would show as Wrong and not pass unnoticed.
    _scenarios->Played.back()();
    RunFrames(1);
    EXPECT_EQ(left->ActiveStateName(), "Aside");
}

TEST_F(ScreenActionsTest, TheStarsScreenOpensOnTheNextFrameAndItsClosingLeadsOn) {
    const Ref<StateMachine> fsm = Start(R"({"$Type": "ShowStarsInfoScreenAction", "FinishEvent": "Met"})");
    RunUntil([] { return StarsScreen() && StarsScreen()->IsActive(); });
    EXPECT_EQ(fsm->ActiveStateName(), "Step");
    StarsScreen()->OnQuitButtonClick();
    // Waiting for any state but Step lets a wrong transition fail in the check below with its
    // name, and not as a wait that never ends well.
    RunUntil([&] { return fsm->ActiveStateName() != "Step"; });
    EXPECT_EQ(fsm->ActiveStateName(), "Done");

    // Closed after its state was left, it sends nothing.
    const Ref<StateMachine> left = Start(R"({"$Type": "ShowStarsInfoScreenAction", "FinishEvent": "Met"})");
    RunUntil([] { return StarsScreen() && StarsScreen()->IsActive(); });
    left->SendEvent("Skip");
    StarsScreen()->OnQuitButtonClick();
    // The second gives the window time to close, so that an event sent at its closing would have
    // arrived before the check.
    RunSeconds(1);
    EXPECT_EQ(left->ActiveStateName(), "Aside");
}

TEST_F(ScreenActionsTest, ANoteWithoutActiveQuestsIsAnErrorAndHoldsTheState) {
    // Nothing has called UpdateNewQuests in this test, so no quest is active yet.
    const Ref<StateMachine> fsm = Start(R"({"$Type": "ShowReadyQuestNotification"})");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("No active quests available for notifications.")));
    RunFrames(2);
    EXPECT_EQ(fsm->ActiveStateName(), "Step");

    const Ref<StateMachine> unknown = Start(R"({"$Type": "LoadSceneAction", "SceneId": "NoSuchScene"})");
    RunFrames(3);
    EXPECT_EQ(unknown->ActiveStateName(), "Step");
}

} // namespace
} // namespace TansyBrook

namespace TansyBrook {
namespace {

TEST_F(ScreenActionsTest, AClipMutesAndHidesTheMainScreenExactlyWhileItsStateIsActive) {
    WriteContent("Templates/Tutorials/Test/Clip.json", R"({"TimelinePlayer": {"Timeline": {"Length": 2}}})");
    const Ref<SettingsController> settings = Resolve<SettingsController>();
    // While hidden the main screen is not among the open windows.
    const Ref<MainScreen> main = Main();
    // The clip lasts 2 seconds. In the first round 0.5 and 2 more seconds play it to its end and
    // lead to Done; in the second, Skip leaves after 0.5 and leads to Aside. Both ways out must
    // undo the same things.
    for (const bool leftEarly : {false, true}) {
        const Ref<StateMachine> fsm = Start(R"({"$Type": "PlayClipAction", "Prefab": "Tutorials/Test/Clip"})");
        RunSeconds(0.5);
        EXPECT_TRUE(settings->IsMuted()) << leftEarly;
        EXPECT_FALSE(main->IsActive()) << leftEarly;
        ASSERT_EQ(_graph->Children().size(), 1u);
        if (leftEarly)
            fsm->SendEvent("Skip");
        else
            RunSeconds(2);
        EXPECT_EQ(fsm->ActiveStateName(), leftEarly ? "Aside" : "Done");
        // The sound must be back as soon as the state is left, while the main screen and the
        // removal of the clip are given another second.
        EXPECT_FALSE(settings->IsMuted()) << leftEarly;
        RunSeconds(1);
        EXPECT_TRUE(main->IsActive()) << leftEarly;
        EXPECT_TRUE(_graph->Children().empty()) << leftEarly;
    }
}

TEST_F(ScreenActionsTest, TheLoadingScreenTakesItsLookAndThenItsState) {
    const Ref<StateMachine> fsm =
        Start(R"({"$Type": "LoadingScreenAction", "LoadingScreenType": "Fade", "ScreenState": "Visible"})");
    RunUntil([&] { return fsm->ActiveStateName() != "Step"; });
    EXPECT_EQ(fsm->ActiveStateName(), "Done");
    EXPECT_EQ(Resolve<LoadingScreen>()->State(), LoadingScreenState::Visible);
}

} // namespace
} // namespace TansyBrook

namespace TansyBrook {
namespace {

TEST_F(ScreenActionsTest, AVideoKeptOnScreenGoesWithTheNextVideoActionWhichPlaysNothing) {
    WriteContent("Templates/Tutorials/Test/Video.json",
                 R"({"SkippableVideoPlayer": {"Player": ".", "Canvas": "Screen"},
                     "VideoPlayer": {"Frames": ["Backdrops/Launch"], "FramesPerSecond": 1},
                     "children": [{"name": "Screen", "Canvas": {}}]})");
    const auto videos = [] { return Scene::Current().FindAll<SkippableVideoPlayer>().size(); };
    // UnloadOnExit set to false leaves the video in the scene after its state is done, so the
    // count stays 1 until another video action comes.
    constexpr char kept[] = R"({"$Type": "PlayVideoAction", "Path": "Tutorials/Test/Video", "UnloadOnExit": false})";
    const Ref<StateMachine> first = Start(kept);
    EXPECT_EQ(videos(), 1u);
    RunUntil([&] { return first->ActiveStateName() == "Done"; });
    EXPECT_EQ(videos(), 1u);

    const Ref<StateMachine> second = Start(kept);
    RunFrames(1);
    // Done is reached within two frames, far less than the video's one frame at one per second
    // would take, so nothing was played.
    EXPECT_EQ(second->ActiveStateName(), "Done");
    EXPECT_EQ(videos(), 0u);

    // Unloaded on exit, it goes with its state, played to the end or not.
    const Ref<StateMachine> third = Start(R"({"$Type": "PlayVideoAction", "Path": "Tutorials/Test/Video"})");
    EXPECT_EQ(videos(), 1u);
    // Skip comes after a single frame, long before the video is over, so it is leaving the state
    // that unloads it.
    third->SendEvent("Skip");
    RunFrames(1);
    EXPECT_EQ(videos(), 0u);
}

} // namespace
} // namespace TansyBrook

namespace TansyBrook {
namespace {

TEST_F(ScreenActionsTest, TheNoteIsForTheFirstActiveQuestThatIsNotFinished) {
    // This makes the quests active before the action looks for one; without it the action reports
    // an error and holds its state.
    Resolve<QuestsController>()->UpdateNewQuests();
    ASSERT_GT(Resolve<QuestsData>()->ActiveQuests->Count(), 0);
    const Ref<StateMachine> fsm = Start(R"({"$Type": "ShowReadyQuestNotification"})");
    EXPECT_EQ(fsm->ActiveStateName(), "Done");
    EXPECT_EQ(Main()->QuestNotifications->Count(), 1);
}

} // namespace
} // namespace TansyBrook
