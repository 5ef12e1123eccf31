#include <fmt/format.h>

#include "defs/quests/quests_def.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/graphics/canvas_group.h"
#include "model/quests/quests_data.h"
#include "model/quests/scenarios_data.h"
#include "model/rooms/room_data.h"
#include "model/scenes/locations_data.h"
#include "model/variables/variables_controller.h"
#include "persistence/game_state_controller.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/quest_player.h"
#include "quests/scenarios/scenarios_controller.h"
#include "quests/screens/quest_screens.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "support/main_screen_test.h"
#include "support/sent_events.h"
#include "view/scenarios/scenario.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Pauses the director as it starts, as a note or the name window does, until the test plays it on.
class HoldBehaviour final : public PlayableBehaviour {
public:
    void OnBehaviourPlay(Playable& playable, const FrameData&) override {
        if (!std::exchange(_hasHeld, true))
            playable.Graph().Director().Pause();
    }

private:
    bool _hasHeld = false;
};

class HoldAsset final : public PlayableAsset {
public:
    Ref<PlayableBehaviour> CreatePlayable(PlayableGraph&, const Ref<Object>&) override { return New<HoldBehaviour>(); }
};

DESCRIBE(HoldAsset, PlayableAsset) {}

/// Counts the cutscenes it starts and stops.
class CountingScenarioPlayer final : public BaseScenarioPlayer {
public:
    int Plays = 0;
    int Stops = 0;

protected:
    void OnPlay() override { ++Plays; }
    void OnStop() override { ++Stops; }
};

/// "Opening" has a prehistory and no stages, and unlocks "Next", whose first stage is missing from the content and
/// whose second, "Broken", a template without a Scenario, is altered. "Silent" has no prehistory.
constexpr char Quests[] = R"({
    "Days": [{"Id": "00_Prologue", "Quests": ["Opening", "Next", "Silent"]}, {"Id": "ComingSoonDay"}],
    "Quests": [
        {"Id": "Opening", "Name": "quest.00_001_arrival.name", "Icon": "Icons/Slots/Kitchen_Stove_Old",
         "Prehistory": "Scenarios/Opening"},
        {"Id": "Next", "Prehistory": "Scenarios/Stage", "Scenarios": [
            {"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/Missing"},
            {"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/Broken"}],
         "Restriction": [{"$Type": "QuestCompletedRestrictionDef", "QuestId": "Opening"}]},
        {"Id": "Silent", "Name": "quest.00_001_arrival.name", "Icon": "Icons/Slots/Kitchen_Stove_Old",
         "Restriction": [{"$Type": "QuestCompletedRestrictionDef", "QuestId": "Next"}]}],
    "AlteredPaths": [
        {"OriginalPath": "Scenarios/Broken", "AlteredPath": "Scenarios/Odd",
         "Restriction": [{"$Type": "QuestPlayingRestrictionDef", "QuestId": "Opening"}]},
        {"OriginalPath": "Scenarios/Broken", "AlteredPath": "Scenarios/Never",
         "Restriction": [{"$Type": "QuestCompletedRestrictionDef", "QuestId": "Nobody"}]},
        {"OriginalPath": "Scenarios/Broken", "AlteredPath": "Scenarios/Stage"},
        {"OriginalPath": "Scenarios/Broken", "AlteredPath": "Scenarios/Never"}]
})";

std::string TimelineOf(double seconds, const std::string& tracks = "") {
    return fmt::format(R"({{"TimelineScenario": {{}}, "QuestController": {{}}, "PlayableDirector": {{"Timeline":
        {{"Duration": {}, "Tracks": [{}]}}}}}})",
                       seconds, tracks);
}

class QuestPlayerTest : public MainScreenTest {
protected:
    QuestPlayerTest() {
        WriteContent("Defs/Quests.json", Quests);
        WriteContent("Defs/Scenarios.json", R"({"Scenarios": []})");
        WriteContent("Templates/Scenarios/Opening.json", TimelineOf(1));
        WriteContent("Templates/Scenarios/Stage.json", TimelineOf(0.5));
        WriteContent("Templates/Scenarios/Broken.json", R"({"size": [10, 10]})");
        Restart();
        Resolve<IGameStateController>()->SetEnabled(true);
        const Ref<IQuestPlayer> player = Player();
        Controller()->QuestStarted.Subscribe(player, [player](const Ref<QuestData>& quest) { player->Enqueue(quest); });
        player->BeforePlaying.Subscribe(player, [this] { _events.push_back("before"); });
        player->OnScenarioPlayed.Subscribe(player, [this] { _events.push_back("played"); });
        player->OnPlayingCompleted.Subscribe(player, [this] { _events.push_back("completed"); });
        const Ref<IScenarioPlayer> scenarios = Resolve<IScenarioPlayer>();
        scenarios->OnScenarioStarted.Subscribe(scenarios,
                                               [this](const std::string& id) { _events.push_back("+" + id); });
        scenarios->OnScenarioEnded.Subscribe(scenarios, [this](const std::string& id) { _events.push_back("-" + id); });
    }

    static Ref<IQuestPlayer> Player() { return Resolve<IQuestPlayer>(); }
    static Ref<QuestsController> Controller() { return Resolve<QuestsController>(); }
    static Ref<QuestsData> Data() { return Resolve<QuestsData>(); }
    static Ref<QuestData> Quest(const std::string& id) { return Data()->FindActiveQuest(id); }
    static bool IsSaving() { return Resolve<IGameStateController>()->IsEnabled(); }
    static bool QuestScreenShown() { return Resolve<WindowManager>()->GetWindow<QuestScreen>() != nullptr; }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    std::vector<std::string> _events;
};

// The chain plays in one run: a prehistory whose end finishes its quest brings the next quest's prehistory. A stage
// that cannot be loaded is logged and counts as played; the first passing altered path plays in place of the next, and
// one whose restriction fails to answer is logged and passed over.
TEST_F(QuestPlayerTest, StepsThatBringOneAnotherPlayInOneRunAndAMissingOneCountsAsPlayed) {
    Controller()->UpdateNewQuests();
    EXPECT_TRUE(Player()->IsScheduled(Quest("Opening")));
    EXPECT_TRUE(Player()->IsPlaying());
    EXPECT_FALSE(IsSaving());
    RunSeconds(0.5);
    EXPECT_TRUE(QuestScreenShown());
    EXPECT_THAT(TakeEvents(), ElementsAre("before", "+Opening"));

    RunSeconds(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("-Opening", "played", "+Next"));
    // Saving is on again since Opening's end saved the game, though Next's prehistory plays: a restart now would play
    // it again from its start.
    EXPECT_TRUE(IsSaving());
    EXPECT_EQ(Quest("Next")->State(), QuestState::ReadyToBegin);
    EXPECT_TRUE(Player()->IsScheduled(Quest("Next")));

    RunSeconds(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("-Next", "played", "completed"));
    EXPECT_EQ(Quest("Next")->State(), QuestState::PrehistoryExecuted);
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_FALSE(Player()->IsScheduled(Quest("Next")));
    EXPECT_FALSE(QuestScreenShown());
    EXPECT_TRUE(Resolve<ScenariosData>()->CompletedScenarios.contains("Next"));
    EXPECT_FALSE(Await(Player()->UntilEnded()));

    // Not bought: nothing plays. Bought, the missing stage counts as played and the screen is released.
    EXPECT_FALSE(Controller()->TryStartQuests());
    Controller()->PurchaseQuestStage("Next");
    EXPECT_TRUE(Controller()->TryStartQuests());
    RunSeconds(0.5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenarios/Missing")));
    EXPECT_THAT(TakeEvents(), ElementsAre("before", "played", "completed"));
    EXPECT_EQ(Quest("Next")->CurrentScenario(), 1);
    EXPECT_FALSE(QuestScreenShown());
    EXPECT_TRUE(IsSaving());

    Controller()->PurchaseQuestStage("Next");
    EXPECT_TRUE(Controller()->TryStartQuests());
    RunSeconds(1.5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The altered path Scenarios/Odd does not apply")));
    EXPECT_THAT(TakeEvents(), ElementsAre("before", "+Next", "-Next", "played", "completed"));
    EXPECT_TRUE(Data()->CompletedQuests.Contains("Next"));
    EXPECT_TRUE(IsSaving());
    EXPECT_FALSE(QuestScreenShown());

    // A quest without a prehistory reaches its stages at once, with no cutscene and no run; it finishes here.
    EXPECT_TRUE(Data()->CompletedQuests.Contains("Silent"));
    EXPECT_FALSE(Player()->IsPlaying());
}

// A template that loads but has no Scenario on its root fails to play: logged, counted as played, screen released.
TEST_F(QuestPlayerTest, ATemplateThatFailsToPlayReleasesTheScreen) {
    WriteContent("Defs/Quests.json", R"({"Days": [{"Id": "00_Prologue", "Quests": ["Opening"]}],
        "Quests": [{"Id": "Opening", "Prehistory": "Scenarios/Broken"}]})");
    Restart();
    const Ref<IQuestPlayer> player = Player();
    Controller()->QuestStarted.Subscribe(player, [player](const Ref<QuestData>& quest) { player->Enqueue(quest); });
    player->OnPlayingCompleted.Subscribe(player, [this] { _events.push_back("completed"); });
    Controller()->UpdateNewQuests();
    const Task<bool> ended = player->UntilEnded();
    RunSeconds(0.5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no Scenario")));
    EXPECT_TRUE(ended.IsCompleted() && ended.Result());
    EXPECT_THAT(TakeEvents(), ElementsAre("completed"));
    EXPECT_TRUE(Data()->CompletedQuests.Contains("Opening"));
    EXPECT_FALSE(QuestScreenShown());
    EXPECT_TRUE(IsSaving());
}

// A finish-day stage completes its day as it ends, in the save of its quest's end: bought and not yet played, as a kill
// may leave it, the day is not on record. One whose day is on record already, as an older save may have it, leaves the
// days alone.
TEST_F(QuestPlayerTest, AFinishDayStagePlayedAgainCompletesItsDayOnce) {
    WriteContent("Defs/Quests.json", R"({"Days": [{"Id": "00_Prologue", "Quests": ["Tea"]}, {"Id": "01_Day"}],
        "Quests": [{"Id": "Tea", "Name": "quest.01_002_kettle.name", "Scenarios": [
            {"$Type": "FinishDayQuestScenarioDef", "Path": "Scenarios/Stage", "Day": "00_Prologue"}]}]})");
    for (const bool completedBefore : {false, true}) {
        SCOPED_TRACE(completedBefore ? "completed before" : "not completed before");
        Restart();
        const Ref<IQuestPlayer> player = Player();
        Controller()->QuestStarted.Subscribe(player, [player](const Ref<QuestData>& quest) { player->Enqueue(quest); });
        Controller()->UpdateNewQuests();
        RunSeconds(0.5);
        Controller()->PurchaseQuestStage("Tea");
        if (completedBefore)
            Data()->CompleteCurrentDay();
        EXPECT_TRUE(Controller()->TryStartQuests());
        if (!completedBefore)
            EXPECT_TRUE(Data()->CompletedDays.Items().empty());
        RunSeconds(1.5);
        EXPECT_TRUE(Data()->CompletedQuests.Contains("Tea"));
        EXPECT_THAT(Data()->CompletedDays.Items(), ElementsAre("00_Prologue"));
        const std::string stored = StoredSettings::Current().GetString("stateSaver.localState");
        EXPECT_THAT(stored, testing::HasSubstr(R"("CompletedDays":["00_Prologue"])"));
        EXPECT_THAT(stored, testing::HasSubstr(R"("CompletedQuests":["Tea"])"));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "a day completed twice is logged as an error";
    }
}

// Two scenarios controllers share what has played: a story scenario one of them plays is not due for the other, and
// once played it is due for neither.
TEST_F(QuestPlayerTest, AStoryScenarioPlaysOnceAcrossControllers) {
    WriteContent("Defs/Scenarios.json", R"({"Scenarios": [{"Id": "Story", "Path": "Scenarios/Stage"}]})");
    Restart();
    const Ref<IScenariosController> bound = Resolve<IScenariosController>();
    const Ref<IScenariosController> other = RootContainer().Create<ScenariosController>();
    EXPECT_TRUE(other->PlayScheduledScenarios());
    EXPECT_FALSE(bound->PlayScheduledScenarios());
    EXPECT_FALSE(bound->IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_TRUE(Resolve<ScenariosData>()->CompletedScenarios.contains("Story"));
    EXPECT_FALSE(bound->PlayScheduledScenarios());
    EXPECT_FALSE(other->PlayScheduledScenarios());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A story scenario whose restriction cannot answer is logged and never due: the run that asks still ends and releases
// the screen, and the quest moves on.
TEST_F(QuestPlayerTest, AStoryScenarioThatCannotTellIfItIsDueIsPassedOver) {
    WriteContent("Defs/Scenarios.json", R"({"Scenarios": [{"Id": "Odd", "Path": "Scenarios/Stage",
        "Restriction": [{"$Type": "QuestPlayingRestrictionDef", "QuestId": "Opening"}]}]})");
    Restart();
    const Ref<IQuestPlayer> player = Player();
    Controller()->QuestStarted.Subscribe(player, [player](const Ref<QuestData>& quest) { player->Enqueue(quest); });
    Controller()->UpdateNewQuests();
    RunSeconds(3);
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(IsEmpty()),
                                             testing::Each(HasSubstr("The story scenario Odd does not apply"))));
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_FALSE(QuestScreenShown());
    EXPECT_EQ(Quest("Next")->State(), QuestState::PrehistoryExecuted);
    EXPECT_FALSE(Resolve<ScenariosData>()->CompletedScenarios.contains("Odd"));
}

// Requests play one at a time in the order they came, those made during a run join it, and a template the caller
// holds plays under its key.
TEST_F(QuestPlayerTest, TheQueuePlaysOneAtATimeInOrder) {
    const Ref<IScenariosController> scenarios = Resolve<IScenariosController>();
    std::vector<std::string> played;
    scenarios->ScheduleScenario("Scenarios/Opening", "First", {scenarios, [&] { played.push_back("First"); }});
    scenarios->ScheduleScenario(Template::Load("Scenarios/Stage"), "",
                                {scenarios, [&] {
                                     played.push_back("Held");
                                     scenarios->ScheduleScenario("Scenarios/Stage", "Joined",
                                                                 {scenarios, [&] { played.push_back("Joined"); }});
                                 }});
    RunSeconds(0.5);
    EXPECT_THAT(TakeEvents(), ElementsAre("+First"));
    RunSeconds(1);
    EXPECT_THAT(played, ElementsAre("First"));
    RunSeconds(2);
    EXPECT_THAT(played, ElementsAre("First", "Held", "Joined"));
    EXPECT_THAT(TakeEvents(), ElementsAre("-First", "+", "-", "+Joined", "-Joined"));
    EXPECT_FALSE(scenarios->IsPlaying());
    EXPECT_TRUE(scenarios->WhilePlaying().IsCompleted());
}

// The story's own morning, a state machine, shows its card for as long as it plays, however long the card's fade
// would take by itself, and is recorded once it has played.
TEST_F(QuestPlayerTest, TheShippedMorningShowsItsCardWhileItPlays) {
    const Ref<IScenariosController> scenarios = Resolve<IScenariosController>();
    const Task<> played = scenarios->ScheduleScenario("Scenarios/Global_Morning", "Morning_After_Prologue", nullptr);
    const auto cardAlpha = [] {
        const std::vector<Ref<FsmScenario>> playing = Scene::Current().FindAll<FsmScenario>();
        return playing.empty() ? -1.f : playing[0]->Node()->Find("Card")->GetComponent<CanvasGroup>()->Alpha();
    };
    RunSeconds(2);
    EXPECT_TRUE(QuestScreenShown());
    EXPECT_GT(cardAlpha(), 0.9f);
    EXPECT_FALSE(played.IsCompleted());
    RunSeconds(2.5);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_EQ(cardAlpha(), -1.f);
    EXPECT_FALSE(QuestScreenShown());
    EXPECT_TRUE(Resolve<ScenariosData>()->CompletedScenarios.contains("Morning_After_Prologue"));
    EXPECT_THAT(TakeEvents(), ElementsAre("+Morning_After_Prologue", "-Morning_After_Prologue"));
}

// A player of single cutscenes shows the quest screen and locks out taps for each one, and stops however it ended;
// with no template it does nothing. A skip ends the cutscene that plays, and one that has not started refuses it.
TEST_F(QuestPlayerTest, ASingleCutscenePlayerStopsAfterEachCutscene) {
    const auto player = RootContainer().Create<CountingScenarioPlayer>();
    const auto screenActive = [] {
        const Ref<QuestScreen> screen = Resolve<WindowManager>()->GetWindow<QuestScreen>();
        return screen && screen->IsActive();
    };
    EXPECT_EQ(player->Play({}), nullptr);
    RunFrames();
    EXPECT_FALSE(screenActive());
    EXPECT_EQ(player->Plays, 0);

    const Task<> played = player->PlayAsync({Template::Load("Scenarios/Opening"), "Opening"});
    RunSeconds(0.5);
    EXPECT_TRUE(screenActive());
    ASSERT_TRUE(player->Playing());
    EXPECT_EQ(player->Playing()->Id, "Opening");
    player->Skip();
    RunFrames(2);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_FALSE(player->Playing());
    EXPECT_EQ(player->Stops, 1);
    RunSeconds(0.5);
    EXPECT_FALSE(screenActive());
    player->Skip();

    bool ended = false;
    EXPECT_TRUE(player->Play({Template::Load("Scenarios/Stage"), "Stage"}, {player, [&] { ended = true; }}));
    RunSeconds(1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(player->Plays, 2);
    EXPECT_EQ(player->Stops, 2);

    // A template without a Scenario fails to the caller, and the player still stops.
    const Task<> broken = player->PlayAsync({Template::Load("Scenarios/Broken"), "Broken"});
    RunFrames();
    EXPECT_EQ(broken.Status(), TaskStatus::Failed);
    EXPECT_EQ(player->Stops, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no Scenario")));

    const auto root = Instantiate(TimelineOf(1));
    EXPECT_THAT([&] { root->GetComponent<TimelineScenario>()->Skip(); },
                testing::ThrowsMessage<std::logic_error>("Scenario must playing"));
    root->Destroy();
}

// A clip that pauses the director at once (a note, the name window) holds the scenario, however early; a stop
// ends it.
TEST_F(QuestPlayerTest, APausedTimelinePlaysOnAndAStoppedOneEnds) {
    const auto root = Instantiate(
        TimelineOf(1, R"({"$Type": "PlayableTrack", "Clips": [{"Start": 0, "Asset": {"$Type": "HoldAsset"}}]})"));
    const auto director = root->GetComponent<PlayableDirector>();
    const Task<> played = root->GetComponent<TimelineScenario>()->PlayAsync();
    RunSeconds(0.5);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_LT(director->Time(), 0.1);
    EXPECT_FALSE(played.IsCompleted());
    director->Play();
    RunSeconds(0.5);
    EXPECT_FALSE(played.IsCompleted());
    director->Stop();
    RunFrames();
    EXPECT_TRUE(played.IsCompleted());
    root->Destroy();
}

// The receiver on a cutscene's root carries out its timeline's markers for the quest it plays; a signal it does not
// know, or one with no name, changes nothing.
TEST_F(QuestPlayerTest, TheReceiverCarriesOutTheMarkersForItsQuest) {
    Data()->Restore(FromJson<QuestsSave>(Json::Parse(R"({"ActiveQuests": [{"DefId": "Opening", "State": 2}]})")));
    WriteContent("Templates/Scenarios/Signals.json", R"({"TimelineScenario": {}, "QuestController": {},
        "PlayableDirector": {"Timeline": {"Duration": 1, "Markers": [
            {"$Type": "SignalEmitter", "Time": 0.1, "Asset": "Unknown"},
            {"$Type": "SignalEmitter", "Time": 0.1},
            {"$Type": "SignalEmitter", "Time": 0.2, "Asset": "Quest Notification"},
            {"$Type": "SignalEmitter", "Time": 0.2, "Asset": "Finish Quest"},
            {"$Type": "SetVariableSignalEmitter", "Time": 0.3, "VariableName": "door", "Value": "open"},
            {"$Type": "SetBoolVariableSignalEmitter", "Time": 0.3, "VariableName": "lit", "Value": true},
            {"$Type": "SendTutorialStepEventSignalEmitter", "Time": 0.4, "StepId": "look", "TutorialId": "Rooms"},
            {"$Type": "SendResourceSpentEventSignalEmitter", "Time": 0.4, "Resource": "Gold", "Amount": 5,
             "Reason": "Tutorial", "Context": "story"},
            {"$Type": "SendFunnelEventSignalEmitter", "Time": 0.4, "FunnelId": "onboarding", "StepIdx": 2000,
             "Context": "morning"},
            {"$Type": "SetDecorVisibleSignalEmitter", "Time": 0.5, "DynamicObjectId": "Kitchen_Cobwebs"}]}}})");
    TakeSentEvents();
    const Ref<VariablesController> variables = Resolve<VariablesController>();
    variables->SetBoolVariable("lit", false);
    Resolve<IScenariosController>()->ScheduleScenario("Scenarios/Signals", "Opening", nullptr);
    RunSeconds(1.5);
    EXPECT_EQ(variables->GetVariable("door"), "open");
    EXPECT_TRUE(variables->GetBoolVariable("lit"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Finish Quest Signal is obsolete")));
    EXPECT_EQ(Main()->QuestNotifications->Count(), 1u);
    const std::vector<std::string> events = TakeSentEvents();
    EXPECT_THAT(events, testing::Contains(HasSubstr("look")));
    EXPECT_THAT(events, testing::Contains(HasSubstr("story")));
    EXPECT_THAT(events, testing::Contains(HasSubstr("morning")));
    const DecorData* cobwebs = nullptr;
    for (const Ref<RoomData>& room : Resolve<LocationsData>()->Rooms()) {
        if (const DecorData* decor = room->Decors.Find("Kitchen_Cobwebs"))
            cobwebs = decor;
    }
    ASSERT_TRUE(cobwebs);
    EXPECT_FALSE(cobwebs->IsVisible);
}

} // namespace
} // namespace TansyBrook
