/*
 * Drives the quest controller through real quest, resource and saving objects, with a fake player
 * in place of the one that would play scenarios. The fixture loads a four-quest definition, queues
 * started quests in the fake and records the ended ones. The tests then act as the player by
 * ending prehistories and finishing stages themselves. They cover chained unlocking, buying and
 * playing stages, stage goals, restoring a save, and refused calls. Finished quests stay in the
 * active list until they are explicitly removed, and several checks depend on that.
 */
#include "defs/game_def.h"
#include "defs/quests/quests_def.h"
#include "model/quests/quests_data.h"
#include "model/resources/resources_data.h"
#include "persistence/game_state_controller.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/quest_player.h"
#include "support/fake_quest_player.h"
#include "support/model_test.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

/// "Instant" and "Follower" have neither prehistory nor stages; the rest open with a prehistory.
constexpr char Quests[] = R"({
    "Days": [{"Id": "00_Prologue", "Quests": ["Instant", "Follower", "TwoStages", "Goals"]}, {"Id": "ComingSoonDay"}],
    "Quests": [
        {"Id": "Instant", "Reward": {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 10}},
        {"Id": "Follower", "Reward": {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 20},
         "Restriction": [{"$Type": "QuestCompletedRestrictionDef", "QuestId": "Instant"}]},
        {"Id": "TwoStages", "Prehistory": "Scenarios/TwoStages_Prehistory", "Cost": {"Type": "Star", "Amount": 2},
         "Reward": {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 40},
         "Restriction": [{"$Type": "QuestCompletedRestrictionDef", "QuestId": "Instant"}],
         "Scenarios": [{"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/TwoStages_1"},
                       {"$Type": "DecorationQuestScenarioDef", "Path": "Scenarios/TwoStages_2", "Slot": "Kitchen_Stove"}]},
        {"Id": "Goals", "Prehistory": "Scenarios/Goals_Prehistory",
         "Restriction": [{"$Type": "QuestCompletedRestrictionDef", "QuestId": "Follower"}],
         "Scenarios": [{"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/Goals_1",
                        "Goals": [{"$Type": "DayCompletedRestrictionDef", "DayId": "00_Prologue"}]}]}]
})";

class QuestsControllerTest : public ModelTest {
protected:
    QuestsControllerTest() {
        // The definitions must be written before the restart, so that the objects resolved
        // afterwards are built from them. They form a chain: Instant unlocks Follower and
        // TwoStages, and Follower unlocks Goals.
        WriteContent("Defs/Quests.json", Quests);
        Restart();
        const auto player = New<FakeQuestPlayer>();
        RootContainer().BindInstance(player).As<IQuestPlayer>();
        _player = player;
        Controller()->QuestStarted.Subscribe(_player, [this](const Ref<QuestData>& quest) { _player->Enqueue(quest); });
        Controller()->QuestEnded.Subscribe(_player, [this](const Ref<QuestData>& quest) {
            _ended.push_back(quest->Def->Id);
            // QuestEnded also fires after a single stage, so the id is cleared here to let the
            // next stage of the same quest be scheduled.
            _player->Scheduled.erase(quest->Def->Id);
        });
        // Saving starts switched on, so a later false from IsSaving can only come from the
        // controller's own work.
        Resolve<IGameStateController>()->SetEnabled(true);
    }

    // Static and resolved on each call, which lets the captureless lambdas in the refusal test use
    // it.
    static Ref<QuestsController> Controller() { return Resolve<QuestsController>(); }
    static Ref<QuestsData> Data() { return Resolve<QuestsData>(); }
    // Looks among active quests only; a finished quest is still found until RemoveFinishedQuests
    // runs.
    static Ref<QuestData> Quest(const std::string& id) { return Data()->FindActiveQuest(id); }
    static int Gold() { return Resolve<ResourcesData>()->Gold()->Amount(); }
    static bool IsSaving() { return Resolve<IGameStateController>()->IsEnabled(); }
    static std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (const Ref<QuestData>& quest : Data()->ActiveQuests->Items())
            ids.push_back(quest->Def->Id);
        return ids;
    }
    /// As the player would: the prehistory has played.
    void PlayPrehistory(const std::string& id) {
        // Cleared by hand because the QuestEnded handler is not what marks a prehistory as played.
        _player->Scheduled.erase(id);
        Controller()->EndPrehistory(Quest(id));
    }

    // Weak, so the fixture does not keep the fake alive: the constructor's strong reference ends
    // with it, and the container's binding has to hold the object.
    Weak<FakeQuestPlayer> _player;
    std::vector<std::string> _ended;
};

// A quest with neither prehistory nor stages finishes inside its own start, and what it unlocks is added, before any
// reward, and paid once: the outer call must not take the quests unlocked inside it for new ones.
TEST_F(QuestsControllerTest, AQuestUnlockedInsideTheCallIsAddedAndPaidOnce) {
    const int gold = Gold();
    std::vector<int> goldAtAdd;
    // Samples the balance at the moment each quest is added. Four equal samples show that the
    // whole chain was added before the first payment.
    Data()->ActiveQuestAddedEvent.Subscribe(_player, [&](const Ref<QuestData>&) { goldAtAdd.push_back(Gold()); });
    EXPECT_TRUE(Controller()->UpdateNewQuests());
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"Instant", "Follower", "TwoStages", "Goals"}));
    EXPECT_EQ(Data()->CompletedQuests.Items(), (std::vector<std::string>{"Instant", "Follower"}));
    // 10 for Instant plus 20 for Follower; a quest paid twice would push the sum past 30.
    EXPECT_EQ(Gold(), gold + 30);
    EXPECT_EQ(goldAtAdd, (std::vector<int>{gold, gold, gold, gold}));
    std::vector<std::string> statuses;
    for (const std::string& event : TakeSentEvents()) {
        if (event.starts_with("QuestStatus "))
            statuses.push_back(event.substr(event.find('=') + 1));
    }
    EXPECT_EQ(statuses,
              (std::vector<std::string>{"Instant status=Started mode=meta", "Instant status=Finished mode=meta",
                                        "Follower status=Started mode=meta", "Follower status=Finished mode=meta",
                                        "TwoStages status=Started mode=meta", "Goals status=Started mode=meta"}));
    // The reverse of the status order: Instant reports Finished before Follower starts, but its
    // QuestEnded is raised only after the nested Follower has ended.
    EXPECT_EQ(_ended, (std::vector<std::string>{"Follower", "Instant"}));
    // Saving is one switch: the last finish turns it on again, though two prehistories are still to play.
    EXPECT_TRUE(IsSaving());
    EXPECT_FALSE(Controller()->UpdateNewQuests());
    // Four quests in the definitions less the two completed.
    EXPECT_EQ(Controller()->GetRemainingQuestsCount(), 2);
}

// Each stage is bought, then scheduled with saving off; after it, saving is on and the quest waits for the next buy.
TEST_F(QuestsControllerTest, AStagePlaysOnlyOnceBoughtAndTheLastFinishesTheQuest) {
    Controller()->UpdateNewQuests();
    PlayPrehistory("TwoStages");
    const Ref<QuestData> quest = Quest("TwoStages");
    EXPECT_TRUE(IsSaving());
    // The prehistory is over, but no stage has been bought yet.
    EXPECT_FALSE(Controller()->TryStartQuests());

    const Ref<ResourcesData> resources = Resolve<ResourcesData>();
    // Three stars against a cost of two leave one. The second purchase below must therefore be a
    // no-op, since paying again with one star would throw.
    resources->Star()->Add(3, false, {});
    QuestsHelper::PurchaseQuestStage(quest, *resources, *Controller());
    QuestsHelper::PurchaseQuestStage(quest, *resources, *Controller());
    // A zero-based stage index, so 0 means the first stage is bought.
    EXPECT_EQ(quest->PurchasedScenario(), 0);
    EXPECT_EQ(resources->Star()->Amount(), 1);
    EXPECT_TRUE(Controller()->TryStartQuests());
    EXPECT_FALSE(IsSaving());
    // Scheduled already: neither scheduled again nor restarted.
    EXPECT_FALSE(Controller()->TryStartQuests());
    EXPECT_FALSE(Controller()->UpdateNewQuests());
    EXPECT_EQ(_player->Stages, std::vector<std::string>{"Scenarios/TwoStages_1"});

    Controller()->FinishQuest(quest);
    // With a stage still left, finishing returns the quest to its waiting state and moves the
    // index from 0 to 1.
    EXPECT_EQ(quest->State(), QuestState::PrehistoryExecuted);
    EXPECT_EQ(quest->CurrentScenario(), 1);
    EXPECT_TRUE(IsSaving());
    EXPECT_EQ(_ended.back(), "TwoStages");
    // Stage 1 is current but only stage 0 is bought, so nothing can start.
    EXPECT_FALSE(Controller()->TryStartQuests());

    // One star short: the spend throws and nothing is bought.
    EXPECT_ANY_THROW(QuestsHelper::PurchaseQuestStage(quest, *resources, *Controller()));
    EXPECT_EQ(quest->PurchasedScenario(), 0);
    // One left over plus one makes exactly the cost of two.
    resources->Star()->Add(1, false, {});
    QuestsHelper::PurchaseQuestStage(quest, *resources, *Controller());
    EXPECT_TRUE(Controller()->TryStartQuests());
    // Taken just before the last stage ends, so the 40 is tied to finishing the quest.
    const int gold = Gold();
    EXPECT_TRUE(Controller()->FinishQuest(quest).size() == 1);
    EXPECT_EQ(quest->State(), QuestState::Finished);
    EXPECT_EQ(Gold(), gold + 40);
    EXPECT_TRUE(Data()->CompletedQuests.Contains("TwoStages"));
}

TEST_F(QuestsControllerTest, AStageWhoseGoalsFailWaitsAndLeavesSavingAlone) {
    Controller()->UpdateNewQuests();
    PlayPrehistory("Goals");
    // Goals has no cost, so it is bought directly on the controller, without resources.
    Controller()->PurchaseQuestStage("Goals");
    EXPECT_FALSE(Controller()->TryStartQuests());
    // The refused start must not leave saving off, as no stage is playing that would turn it on
    // again.
    EXPECT_TRUE(IsSaving());
    // Completing 00_Prologue meets the stage's only goal, and the purchase made earlier still
    // counts.
    Data()->CompleteCurrentDay();
    EXPECT_TRUE(Controller()->TryStartQuests());
    EXPECT_EQ(_player->Stages, std::vector<std::string>{"Scenarios/Goals_1"});
}

// After a restart a ready quest whose prehistory never played starts again; one saved past its stages, because the
// definitions lost some, finishes with its reward. A quest the definitions lost is gone, and a day they lost becomes
// the quests' day, as the log says.
TEST_F(QuestsControllerTest, ARestartResumesReadyQuestsAndFinishesThoseWithNoStageLeft) {
    // TwoStages has stages 0 and 1, so a current index of 2 lies past the end. Goals is the ready
    // quest with its prehistory unplayed, and Lost has no definition.
    Data()->Restore(FromJson<QuestsSave>(Json::Parse(R"({"CompletedQuests": ["Instant", "Follower"],
        "ActiveQuests": [{"DefId": "TwoStages", "State": 2, "CurrentScenario": 2, "PurchasedScenario": 2},
                         {"DefId": "Lost", "State": 2}, {"DefId": "Goals", "State": 1}],
        "CurrentDay": {"DefId": "Lost_Day", "Idx": 3}})")));
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"TwoStages", "Goals"}));
    EXPECT_EQ(Data()->CurrentDay()->Id(), "00_Prologue");
    EXPECT_THAT(TakeMessages(), testing::Contains("Fixed current day 'Lost_Day'. Must be '00_Prologue'."));
    EXPECT_FALSE(Data()->UpdateCurrentDay());
    const int gold = Gold();
    // True although no quest is added: both were already active, and the call resumes one and
    // finishes the other.
    EXPECT_TRUE(Controller()->UpdateNewQuests());
    EXPECT_TRUE(_player->Scheduled.contains("Goals"));
    // Goals is still waiting for its prehistory and TwoStages is already finished.
    EXPECT_FALSE(Controller()->TryStartQuests());
    EXPECT_EQ(Quest("TwoStages")->State(), QuestState::Finished);
    EXPECT_EQ(Gold(), gold + 40);
    Controller()->RemoveFinishedQuests();
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"Goals"});
    // Instant and Follower come from the save and TwoStages has just finished: 3 of the day's 4.
    // The second day lists no quests, so its total is 0.
    EXPECT_EQ(Controller()->CalculateCompletedDayQuests(Data()->Def()->Days[0]), 3);
    EXPECT_EQ(Controller()->GetTotalNeededProgress(Data()->Def()->Days[0]), 4);
    EXPECT_EQ(Controller()->GetTotalNeededProgress(Data()->Def()->Days[1]), 0);
}

TEST_F(QuestsControllerTest, UnknownOrUnreadyQuestsAreRefused) {
    // The message is matched in full, so rewording it in the controller breaks this test.
    EXPECT_THAT([] { Controller()->StartQuest("Nobody"); },
                testing::ThrowsMessage<std::runtime_error>("Квест не найден"));
    EXPECT_THAT([] { Controller()->PurchaseQuestStage("Nobody"); },
                testing::ThrowsMessage<std::runtime_error>("Квест не найден"));
    EXPECT_THAT([] { Controller()->FinishQuest(nullptr); },
                testing::ThrowsMessage<std::runtime_error>("Нет такого квеста, уважаемый."));
    Controller()->UpdateNewQuests();
    const Ref<QuestData> quest = Quest("TwoStages");
    // TwoStages is still at its prehistory, so no stage is running to finish.
    EXPECT_THAT([&] { Controller()->FinishQuest(quest); },
                testing::ThrowsMessage<std::runtime_error>("Квест не в состоянии Started"));
    // The refusal comes before any change: the stage index has not moved.
    EXPECT_EQ(quest->CurrentScenario(), 0);
}

} // namespace
} // namespace TansyBrook
