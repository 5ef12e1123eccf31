/*
 * Plays tutorials from definitions that each test writes itself, and checks which one is chosen,
 * when the game may save, what is recorded as completed and what becomes of the queue. A
 * controller test begins with Define, which writes the content, restarts the game and listens to
 * the new services. Signals of the tutorial controller and of the save go into one list, so a test
 * can compare their order; TakeEvents empties it. The template does nothing until Send passes an
 * event to its machine, whose action then finishes or cancels the tutorial.
 */
#include "analytics/analytics_event.h"
#include "analytics/analytics_service.h"
#include "defs/game_def.h"
#include "defs/quests/quests_def.h"
#include "defs/quests/tutorial_def.h"
#include "engine/graphs/state_machine.h"
#include "model/quests/quests_data.h"
#include "model/quests/tutorials_data.h"
#include "model/resources/resources_data.h"
#include "persistence/game_state_controller.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/quest_player.h"
#include "quests/tutorial/play_tutorial_task.h"
#include "quests/tutorial/tutorial.h"
#include "quests/tutorial/tutorial_cheats.h"
#include "quests/tutorial/tutorial_controller.h"
#include "quests/tutorial/tutorial_events.h"
#include "runtime/types/serializer.h"
#include "support/model_test.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum TutorialPlacement;

/// Holds its first state until the test sends "Finish" or "Cancel", whose states end the tutorial through the actions.
constexpr char HoldingTemplate[] = R"({
    "StateMachineAutoInjector": {},
    "StateMachine": {
        "States": {
            "Hold": {"Actions": [{"$Type": "WaitAction", "Time": 1000}]},
            "Finish": {"Actions": [{"$Type": "FinishTutorialAction"}]},
            "Cancel": {"Actions": [{"$Type": "CancelTutorialAction"}]}
        },
        "GlobalTransitions": {"Finish": "Finish", "Cancel": "Cancel"}
    }
})";

// The event list belongs to the fixture and so outlives a restart, while the subscriptions have to
// be made again after each one.
class TutorialControllerTest : public ModelTest {
protected:
    /// Each definition: [id, placements]; all play the holding template unless `fsm` names another.
    void Define(const std::string& tutorials) {
        // Both files must be written before the restart, so that the game starts with them. An
        // "Fsm" of "Tutorials/Test/Hold" stands for this path without the "Templates/" in front
        // and the ".json" behind.
        WriteContent("Templates/Tutorials/Test/Hold.json", HoldingTemplate);
        WriteContent("Defs/Tutorials.json", R"({"Tutorials": )" + tutorials + "}");
        Restart();
        Follow();
    }

    /// A kill, and a start from the state saved locally.
    void KillAndStart() {
        // Follow comes last, so nothing that happens during the restore gets into the event list.
        Restart();
        Await(Resolve<IGameStateController>()->RestoreLastState());
        Follow();
    }

    static Ref<TutorialController> Controller() { return Resolve<TutorialController>(); }
    static Ref<TutorialsData> Data() { return Resolve<TutorialsData>(); }
    // A tutorial switches saving off by way of this flag, so the tests read it to see whether the
    // game may save.
    static bool IsSaving() { return Resolve<IGameStateController>()->IsEnabled(); }
    static std::string Playing() {
        const Ref<Tutorial> playing = Controller()->PlayingTutorial();
        // No tutorial gives an empty string, so the tests can compare names without a null check.
        return playing ? playing->Def->Id : "";
    }
    static Ref<TutorialDef> Def(const std::string& id) {
        for (const Ref<TutorialDef>& def : Resolve<GameDef>()->Tutorials->Tutorials) {
            if (def->Id == id)
                return def;
        }
        // A mistyped id stops the test here instead of handing a null definition to the
        // controller.
        throw std::invalid_argument(id);
    }
    /// Sends an event to the playing tutorial's state machine once it has started.
    void Send(const std::string& event) {
        // The frames give the machine time to start. A tutorial must be playing, as its pointer is
        // used without a check.
        RunFrames(2);
        Ref<StateMachine>(Controller()->PlayingTutorial()->Fsm())->SendEvent(event);
    }
    // Hands over the list and leaves an empty one, so the next call returns just what came in
    // between.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

private:
    void Follow() {
        // Every test thus starts with saving on, and finding it off later is the doing of a
        // tutorial.
        Resolve<IGameStateController>()->SetEnabled(true);
        const Ref<TutorialController> controller = Controller();
        // The name is read while the signal is being raised, so the controller must have set its
        // playing tutorial before that; otherwise the entry would have no id.
        controller->TutorialStarted.Subscribe(controller, [this] { _events.push_back("started " + Playing()); });
        controller->TutorialFinished.Subscribe(controller, [this] { _events.push_back("finished"); });
        controller->NoNextTutorialAvailable.Subscribe(controller, [this] { _events.push_back("no next"); });
        const Ref<IGameStateController> state = Resolve<IGameStateController>();
        state->AfterSave.Subscribe(state, [this] { _events.push_back("saved"); });
    }

    std::vector<std::string> _events;
};

TEST(TutorialPlacementTest, AnEmptyListOrTheTargetAllAllows) {
    using TutorialPlacementExtensions::Allows;
    const std::vector<TutorialPlacement> some = {CoreQuit, QuestQuit};
    EXPECT_TRUE(Allows({}, PrepareQueue));
    EXPECT_TRUE(Allows(some, All));
    EXPECT_TRUE(Allows(some, QuestQuit));
    EXPECT_FALSE(Allows(some, PrepareQueue));
}

// The first definition, in their order, that is neither completed nor held back by its restrictions or placements.
TEST_F(TutorialControllerTest, ChoosesByOrderPlacementRestrictionsAndCompletion) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold", "AllowedPlacements": ["CoreQuit"]},
               {"Id": "B", "Fsm": "Tutorials/Test/Hold", "AllowedPlacements": []},
               {"Id": "C", "Fsm": "Tutorials/Test/Hold",
                "Restriction": [{"$Type": "TutorialCompletedRestrictionDef", "TutorialId": "B"}]}])");
    struct Case {
        std::vector<std::string> Completed;
        TutorialPlacement Placement;
        std::string Chosen;
    };
    // With nothing completed, PrepareQueue gives B: A allows just CoreQuit, and C waits for B. The
    // target All passes over A's list, so A comes first again. With B completed, PrepareQueue
    // gives C, as its restriction now holds while A is still kept back by its placement.
    const std::vector<Case> cases = {
        {{}, PrepareQueue, "B"}, {{}, CoreQuit, "A"},        {{}, All, "A"},
        {{"A"}, CoreQuit, "B"},  {{"B"}, PrepareQueue, "C"}, {{"A", "B", "C"}, All, ""},
    };
    for (const Case& c : cases) {
        // Written straight into the data, so no tutorial has to be played to reach the situation.
        Data()->CompletedTutorials = c.Completed;
        const Ref<TutorialDef> chosen = Controller()->GetAppropriateTutorial(c.Placement);
        EXPECT_EQ(chosen ? chosen->Id : "", c.Chosen) << EnumName(c.Placement) << ' ' << c.Completed.size();
    }
}

TEST_F(TutorialControllerTest, PlaysWithSavingOffAndFinishingRecordsItOnceAndSaves) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold"}])");
    EXPECT_TRUE(Controller()->TryFindAndStartTutorial(QuestQuit));
    EXPECT_EQ(Playing(), "A");
    EXPECT_FALSE(IsSaving());
    // The save comes before the start is announced: it stores the game as it was before the
    // tutorial, and from then on saving is off.
    EXPECT_THAT(TakeEvents(), ElementsAre("saved", "started A"));
    EXPECT_FALSE(Controller()->GetAppropriateTutorial(All)) << "the playing one is not chosen again";

    Send("Finish");
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(IsSaving());
    EXPECT_THAT(Data()->CompletedTutorials, ElementsAre("A"));
    // Saving is on again before the completion is stored. The search for a next tutorial comes
    // after "finished", and as A is now recorded it finds nothing.
    EXPECT_THAT(TakeEvents(), ElementsAre("saved", "finished", "no next"));
    Controller()->FinishTutorial();
    EXPECT_THAT(TakeEvents(), ElementsAre()) << "finishing with none playing saves nothing";

    // The record must come from the save made by finishing, as nothing else asks for one after it.
    KillAndStart();
    EXPECT_THAT(Data()->CompletedTutorials, ElementsAre("A"));
    EXPECT_FALSE(Controller()->TryFindAndStartTutorial(All));
}

// What happens while a tutorial plays is not saved, whatever asks for a save, so a kill brings the state it began with.
TEST_F(TutorialControllerTest, AKillInTheMiddleBringsBackTheStateAsItBegan) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold"}])");
    const int gold = Resolve<ResourcesData>()->Gold()->Amount();
    Controller()->TryFindAndStartTutorial(All);
    // The gold drops by 10 in memory alone. The save asked for next has no effect while the
    // tutorial keeps saving off, so the restart brings back the full amount.
    Resolve<ResourcesData>()->Gold()->Spend(10, {});
    Resolve<IGameStateController>()->Save(true);
    KillAndStart();
    EXPECT_EQ(Resolve<ResourcesData>()->Gold()->Amount(), gold);
    EXPECT_THAT(Data()->CompletedTutorials, ElementsAre());
    // Not being recorded as completed, the tutorial is free to start from its beginning again.
    EXPECT_TRUE(Controller()->TryFindAndStartTutorial(All));
}

TEST_F(TutorialControllerTest, CancellingLetsTheGameSaveButRecordsNothing) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold"}])");
    Controller()->TryFindAndStartTutorial(All);
    // Weak, so that this pointer doesn't keep the machine alive and its emptiness proves the
    // destruction. It has to be taken before the cancel, after which there is no playing tutorial
    // to ask.
    const Weak<StateMachine> fsm = Controller()->PlayingTutorial()->Fsm();
    // Clears the save and the start, so that the empty list at the end speaks of the cancel alone.
    TakeEvents();
    Send("Cancel");
    EXPECT_FALSE(fsm) << "the template is gone at once";
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(IsSaving());
    EXPECT_THAT(Data()->CompletedTutorials, ElementsAre());
    // A cancel switches saving back on but makes no save itself, and it raises neither "finished"
    // nor "no next".
    EXPECT_THAT(TakeEvents(), ElementsAre());
}

// A tutorial started while another plays waits, with saving off; when the first ends it plays if the end of a
// tutorial allows it, and is dropped otherwise, or when it was completed meanwhile.
TEST_F(TutorialControllerTest, AQueuedTutorialPlaysAfterThePlayingOneOrIsDropped) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold"},
               {"Id": "Next", "Fsm": "Tutorials/Test/Hold", "AllowedPlacements": ["PreviousTutorialEnd"]},
               {"Id": "Elsewhere", "Fsm": "Tutorials/Test/Hold", "AllowedPlacements": ["CoreQuit"]}])");
    Controller()->TryFindAndStartTutorial(All);
    // The result is true although the tutorial is merely queued, so true doesn't mean that it is
    // already playing.
    EXPECT_TRUE(Controller()->StartTutorial(Def("Next"), All));
    EXPECT_EQ(Playing(), "A");
    EXPECT_EQ(Controller()->Queue().size(), 1u);
    TakeEvents();
    Send("Finish");
    EXPECT_EQ(Playing(), "Next");
    EXPECT_FALSE(IsSaving()) << "the queued tutorial switched saving off as it began";
    // The queued tutorial begins like any other, with a save of its own, which here includes the
    // completion of A. "no next" is not raised, as something follows.
    EXPECT_THAT(TakeEvents(), ElementsAre("saved", "finished", "saved", "started Next"));

    // The placement passed here lets "Elsewhere" into the queue but doesn't help it later: when
    // "Next" ends, its own list is checked against the end of a tutorial and lacks it. A has no
    // list to stop it and is dropped because it is completed.
    EXPECT_TRUE(Controller()->StartTutorial(Def("Elsewhere"), CoreQuit));
    EXPECT_TRUE(Controller()->StartTutorial(Def("A"), All));
    Send("Finish");
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(Controller()->Queue().empty());
    EXPECT_TRUE(IsSaving());
    EXPECT_THAT(Data()->CompletedTutorials, ElementsAre("A", "Next"));
    EXPECT_THAT(TakeEvents(), ElementsAre("saved", "finished", "no next"));
}

// A finished tutorial that is started again is dropped; the testers' menu replays it, and its end records it once.
TEST_F(TutorialControllerTest, AFinishedTutorialPlaysAgainOnlyAsAReplayAndStaysRecordedOnce) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold", "AllowedPlacements": ["GameResults"]}])");
    Data()->CompletedTutorials = {"A"};
    // All puts the placement list out of play, so the refusal comes from the completion alone.
    EXPECT_FALSE(Controller()->StartTutorial(Def("A"), All));
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(IsSaving());

    RootContainer().Create<PlayTutorialCheat>(std::string("A"))->Execute();
    EXPECT_EQ(Playing(), "A");
    EXPECT_FALSE(IsSaving());
    TakeEvents();
    Send("Finish");
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(IsSaving());
    EXPECT_THAT(Data()->CompletedTutorials, ElementsAre("A"));
    // A replay ends the same way as a first play, with the save and both signals; the list of
    // completed ids just doesn't get a second "A".
    EXPECT_THAT(TakeEvents(), ElementsAre("saved", "finished", "no next"));
}

TEST_F(TutorialControllerTest, AFinishedTutorialChainsTheNextThatFitsItsEnd) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold", "AllowedPlacements": ["CoreStart"]},
               {"Id": "B", "Fsm": "Tutorials/Test/Hold", "AllowedPlacements": ["PreviousTutorialEnd"],
                "Restriction": [{"$Type": "TutorialCompletedRestrictionDef", "TutorialId": "A"}]}])");
    Controller()->TryFindAndStartTutorial(CoreStart);
    TakeEvents();
    // A must be recorded before the next one is looked for: B's restriction asks for A's
    // completion, and with the steps the other way round the chain would end in "no next".
    Send("Finish");
    EXPECT_EQ(Playing(), "B");
    EXPECT_FALSE(IsSaving());
    // The first save belongs to the end of A and the second to the beginning of B.
    EXPECT_THAT(TakeEvents(), ElementsAre("saved", "finished", "saved", "started B"));
}

// A definition whose template is missing is a content error: it is logged, and the game goes on saving.
TEST_F(TutorialControllerTest, AMissingTemplateIsCancelledAfterItsError) {
    Define(R"([{"Id": "Broken", "Fsm": "Tutorials/Test/Missing"}])");
    // The call says false, so the caller knows that nothing plays and can go on.
    EXPECT_FALSE(Controller()->TryFindAndStartTutorial(All));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Resource Tutorials/Test/Missing not found")));
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(IsSaving());
    EXPECT_THAT(Data()->CompletedTutorials, ElementsAre());
    // The save at the beginning is made before the template is found missing. No start was
    // announced, so no end is either.
    EXPECT_THAT(TakeEvents(), ElementsAre("saved"));
}

// A next tutorial that cannot play follows nothing: what waits for the last one (the queue "Tutorials Finished") runs.
TEST_F(TutorialControllerTest, ANextTutorialWhoseTemplateIsMissingLeavesTheFinishedOneTheLast) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold"},
               {"Id": "Broken", "Fsm": "Tutorials/Test/Missing", "AllowedPlacements": ["PreviousTutorialEnd"]}])");
    Controller()->TryFindAndStartTutorial(All);
    TakeEvents();
    Send("Finish");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Resource Tutorials/Test/Missing not found")));
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(IsSaving());
    EXPECT_THAT(Data()->CompletedTutorials, ElementsAre("A"));
    // The second save is the beginning of "Broken". "no next" has to wait until that attempt has
    // failed; raised before it, it would be too early, and left out, it would leave its listeners
    // waiting.
    EXPECT_THAT(TakeEvents(), ElementsAre("saved", "finished", "saved", "no next"));
}

TEST_F(TutorialControllerTest, TheQueueStepStartsTheTutorialOfItsPlacementOnce) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold", "AllowedPlacements": ["PrepareQueue"]},
               {"Id": "B", "Fsm": "Tutorials/Test/Hold", "AllowedPlacements": ["PrepareQueue"]}])");
    // Neither definition allows CoreQuit, so this task ends without starting anything.
    const Ref<PlayTutorialTask> elsewhere = RootContainer().Create<PlayTutorialTask>(CoreQuit);
    Await(elsewhere->RunAsync({}, {}));
    EXPECT_EQ(Playing(), "");
    const Ref<PlayTutorialTask> step = RootContainer().Create<PlayTutorialTask>(PrepareQueue);
    Await(step->RunAsync({}, {}));
    EXPECT_EQ(Playing(), "A");
    // B fits the placement and isn't completed, and StartTutorial would queue it behind A, yet a
    // second run of the step leaves the queue empty.
    Await(step->RunAsync({}, {}));
    EXPECT_TRUE(Controller()->Queue().empty()) << "nothing is queued while one plays";
}

TEST_F(TutorialControllerTest, RestrictionsTellWhichTutorialPlays) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold"}])");
    // Builds the restriction from JSON by its "$Type", as the definitions do, and asks it at once,
    // so the answer reflects the moment of the call.
    const auto passes = [](const char* kind) {
        return FromJson<Ref<RestrictionDef>>(
                   Json::Parse(std::string(R"({"$Type": ")") + kind + R"(", "TutorialId": "A"})"))
            ->IsPasses();
    };
    EXPECT_FALSE(passes("TutorialActiveRestrictionDef"));
    EXPECT_TRUE(passes("TutorialNotActiveRestrictionDef"));
    Controller()->TryFindAndStartTutorial(All);
    EXPECT_TRUE(passes("TutorialActiveRestrictionDef"));
    EXPECT_FALSE(passes("TutorialNotActiveRestrictionDef"));
    // One match in the list is enough: "Other" doesn't play, but "A" does.
    EXPECT_TRUE(Controller()->CheckTutorialPlaying({"Other", "A"}));
    // Playing doesn't count as completed; the record comes with the finish further down.
    EXPECT_FALSE(passes("TutorialCompletedRestrictionDef"));
    Send("Finish");
    EXPECT_TRUE(passes("TutorialCompletedRestrictionDef"));
    EXPECT_FALSE(passes("TutorialNotCompletedRestrictionDef"));
}

/// Keeps the stages it is given instead of playing them.
class StageRecorder final : public IQuestPlayer {
public:
    // Says that nothing plays, so the player gives no reason of its own to hold a stage back.
    bool IsPlaying() const override { return false; }
    // The task is already finished when returned, so awaiting it doesn't block.
    Task<bool> UntilEnded() const override { return TaskFromResult(false); }
    bool IsScheduled(const Ref<QuestData>&) const override { return false; }
    IQuestPlayer& Enqueue(Ref<QuestData>) override { return *this; }
    void EnqueuePrehistory(Ref<QuestData>) override {}
    // Just the scenarios leave a trace; the other two ways of adding a quest are ignored, so the
    // list holds nothing but started stages.
    void EnqueueScenario(Ref<QuestData> quest, Ref<QuestScenarioDef>) override { Stages.push_back(quest->Def->Id); }

    std::vector<std::string> Stages;
};

// The quest step of the queues leaves a bought stage to the lesson that plays, and starts it otherwise.
TEST_F(TutorialControllerTest, ABoughtStageWaitsForThePlayingTutorial) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold"}])");
    const auto player = New<StageRecorder>();
    // Bound before the quests controller is resolved, so that what is created from here on gets
    // the recorder when it asks for a player.
    RootContainer().BindInstance(player).As<IQuestPlayer>();
    const Ref<QuestsController> quests = Resolve<QuestsController>();
    quests->UpdateNewQuests();
    const Ref<QuestData> first = Resolve<QuestsData>()->ActiveQuests->Items().front();
    // The quest goes through its steps in order, prehistory first and then the purchase, which
    // leaves it with a stage that is paid for and not yet played.
    quests->EndPrehistory(first);
    quests->PurchaseQuestStage(first);

    Controller()->TryFindAndStartTutorial(All);
    Await(RootContainer().Create<InitQuestTask>()->RunAsync({}, {}));
    EXPECT_THAT(player->Stages, ElementsAre());
    // The cancel frees the stage without starting it. It takes another run of the step to do that,
    // which also shows that the first run didn't lose it.
    Send("Cancel");
    Await(RootContainer().Create<InitQuestTask>()->RunAsync({}, {}));
    EXPECT_THAT(player->Stages, ElementsAre(first->Def->Id));
}

TEST_F(TutorialControllerTest, EventsSayWhetherATutorialPlaysAndTheCompletedOneNamesIt) {
    Define(R"([{"Id": "A", "Fsm": "Tutorials/Test/Hold"}])");
    // Gives an empty string if the parameter is absent or has no value, which differs from both
    // "True" and "False", so a missing parameter can't pass for an answer.
    const auto isTutor = [] {
        EventParameters parameters;
        Resolve<IAnalyticsBaseParametersProvider>()->GetParameters(parameters);
        const auto found = std::ranges::find(parameters, std::string("is_tutor"), &EventParameter::Key);
        return found == parameters.end() ? "" : found->Value.value_or("");
    };
    EXPECT_EQ(isTutor(), "False");
    Controller()->TryFindAndStartTutorial(All);
    EXPECT_EQ(isTutor(), "True");
    Resolve<IAnalyticsService>()->SendEvent<TutorialCompletedEvent>("A");
    // Asks for the events of this name alone, so others sent meanwhile don't disturb the
    // comparison.
    EXPECT_THAT(TakeSentEvents("TutorialCompleted"), ElementsAre("TutorialCompleted tutorial_id=A"));
    // An event without a tutorial id is refused as it is constructed, before it could be sent.
    EXPECT_THROW(New<TutorialCompletedEvent>(""), std::invalid_argument);
}

} // namespace
} // namespace TansyBrook
