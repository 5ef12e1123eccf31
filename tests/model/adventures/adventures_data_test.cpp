/*
 * Checks adventure definitions and the progress restored and saved against them. The fixture
 * installs one set of definitions, and tests feed JSON through Restore and read the result from
 * Data() or from a new save. Definitions decide which quests and objectives may exist, while the
 * save supplies their state. An adventure without a definition is still kept, but with no quests.
 */
#include "model/adventures/adventures_data.h"

#include <gmock/gmock.h>

#include "defs/adventures/adventures_def.h"
#include "runtime/types/serializer.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

// Only Q1 and Bridge carry a reward. Stump has no objectives, and Q4 has neither objectives nor a
// record in the save below.
constexpr char Adventures[] = R"({"Adventures": [{
    "Id": "Ravine",
    "QuestObjects": [
        {"Id": "Bridge", "Objectives": [{"Id": "Wood"}], "Reward": {"$Type": "ItemRewardDef", "ItemType": "Key"}},
        {"Id": "Stump"}],
    "Quests": [
        {"Id": "Q1", "Objectives": [{"Id": "A"}, {"Id": "B"}, {"Id": "New"}],
         "Reward": {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 5}},
        {"Id": "Q2", "Objectives": [{"Id": "A"}]},
        {"Id": "Q3", "Objectives": [{"Id": "A"}]},
        {"Id": "Q4"}]}]})";

// Q1 was saved before its objective "New" existed, "Gone" was removed from the definitions, and "Lost" is an adventure
// that is no longer defined.
constexpr char Saved[] = R"({
    "CompletedAdventures": ["Lost"],
    "ActiveAdventures": [
        {"Id": "Ravine", "IsRewardAcquired": false, "LevelState": {"objectsStates": [{"Id": "0a", "State": "{}"}]},
         "Quests": [
            {"DefId": "Q1", "State": 0, "IsViewed": true, "IsRewardTaken": false,
             "Objectives": [{"DefId": "B", "IsCompleted": true}, {"DefId": "X", "IsCompleted": true}]},
            {"DefId": "Gone", "State": 2, "IsViewed": true, "IsRewardTaken": true, "Objectives": []},
            {"DefId": "Q2", "State": 1, "IsViewed": false, "IsRewardTaken": false,
             "Objectives": [{"DefId": "A", "IsCompleted": false}]},
            {"DefId": "Q3", "State": 2, "IsViewed": true, "IsRewardTaken": true, "Objectives": []}]},
        {"Id": "Lost", "IsRewardAcquired": true, "LevelState": {"objectsStates": [{"Id": "1b", "State": "{\"x\":1}"}]},
         "Quests": [{"DefId": "Q1", "State": 2, "IsViewed": false, "IsRewardTaken": false, "Objectives": []}]}],
    "CurrentAdventureId": "Ravine",
    "LastCompletedQuest": "Q3"})";

class AdventuresDataTest : public ModelTest {
protected:
    // The definitions are written first because Restart is what loads them.
    AdventuresDataTest() {
        WriteContent("Defs/Adventures.json", Adventures);
        Restart();
    }

    // Resolved on each call, so a test that restarts midway reads the current data and not an
    // object from before.
    static Ref<AdventuresData> Data() { return Resolve<AdventuresData>(); }
    // The JSON is read into AdventuresSave first, so a test can leave out keys and see what their
    // absence does.
    static void Restore(const std::string& json) { Data()->Restore(FromJson<AdventuresSave>(Json::Parse(json))); }
    // Gives the completion flags in list order, so that one comparison covers the number, order
    // and state of the objectives. The quest must have an objective list.
    static std::vector<bool> Done(const AdventureQuestData& quest) {
        std::vector<bool> done;
        for (const Ref<ObjectiveData>& objective : *quest.Objectives)
            done.push_back(objective->IsCompleted());
        return done;
    }
};

TEST_F(AdventuresDataTest, DefinitionsAnswerForUnknownIdsAndListTheQuestAndObjectRewards) {
    const AdventuresDef& def = *Data()->Def();
    // The lower-case id matches nothing. The answer is an empty definition carrying the requested
    // id, not null, so its lists can be read without a check.
    const Ref<AdventureDef> unknown = def.FirstOrDefault("ravine");
    EXPECT_EQ(unknown->Id, "ravine") << "ids are compared exactly";
    EXPECT_TRUE(unknown->Quests.empty() && unknown->GetAllRewards().empty());

    const Ref<AdventureDef> ravine = def.FirstOrDefault("Ravine");
    EXPECT_EQ(ravine->Name(), "adventures.name.Ravine");
    const RewardList rewards = ravine->GetAllRewards();
    ASSERT_EQ(rewards.size(), 2u);
    // Quest rewards come before those of quest objects, although the objects stand first in the
    // JSON.
    EXPECT_EQ(rewards[0], ravine->GetQuestDef("Q1")->Reward);
    EXPECT_EQ(rewards[1], ravine->GetQuestObjectDef("Bridge")->Reward);
}

TEST_F(AdventuresDataTest, ARestoreMatchesQuestsAndObjectivesToTheDefinitions) {
    Restore(Saved);
    const Ref<AdventureData> ravine = Data()->CurrentAdventure();
    ASSERT_TRUE(ravine);
    EXPECT_EQ(ravine->Def->Id, "Ravine");
    // The save holds Q1, Gone, Q2 and Q3. Dropping Gone leaves three in their saved order, and Q4,
    // which is defined but was not saved, is not added.
    ASSERT_EQ(ravine->Quests->Count(), 3) << "the quest whose definition went is dropped";
    const AdventureQuestData& q1 = *ravine->Quests->At(0);
    const AdventureQuestData& q2 = *ravine->Quests->At(1);
    const AdventureQuestData& q3 = *ravine->Quests->At(2);
    // The flags follow the defined order A, B, New. Only B was saved as done, and the saved X
    // matches no definition, so it leaves no entry.
    EXPECT_EQ(Done(q1), (std::vector<bool>{false, true, false})) << "an objective defined later starts undone";
    EXPECT_TRUE(q1.IsViewed() && q1.HaveReward() && q1.HaveObjectives());
    EXPECT_EQ(q2.State(), AdventureQuestState::Pending);
    // The save says that A is not completed, but the pending state overrules it.
    EXPECT_EQ(Done(q2), std::vector<bool>{true}) << "a pending quest has every objective done";
    EXPECT_EQ(Done(q3), std::vector<bool>{true}) << "so has a completed one, saved without its objectives";

    // Its saved Q1 cannot be matched without a definition and is dropped. The reward flag and the
    // level state do not depend on one and survive.
    const Ref<AdventureData> lost = Data()->GetActiveAdventure("Lost");
    ASSERT_TRUE(lost);
    EXPECT_TRUE(lost->Quests->Count() == 0 && lost->IsRewardAcquired);
    ASSERT_TRUE(lost->LevelState);
    // The state is JSON text kept inside a JSON string, so reading the save removes one layer of
    // escaping and leaves the inner text as it is.
    EXPECT_EQ(lost->LevelState->objectsStates.at(0).State, R"({"x":1})");

    // The save has no records for quest objects. Bridge gets its objective Wood from the
    // definition, and it starts undone.
    const Ref<QuestObjectData> bridge = ravine->QuestObjects->Find("Bridge");
    EXPECT_TRUE(bridge->HasObjectives() && !bridge->IsCompleted());
    EXPECT_FALSE(ravine->QuestObjects->Find("Stump")->HasObjectives()) << "an absent list, which never completes";
}

TEST_F(AdventuresDataTest, SavingAfterARestoreGivesTheSameRecordsLessTheDroppedQuests) {
    Restore(Saved);
    const Json first = ToJson(Data()->Save());
    std::vector<std::string> quests;
    for (const Json& quest : first.At("ActiveAdventures").AsArray().at(0).At("Quests").AsArray())
        quests.push_back(quest.At("DefId").AsText());
    EXPECT_EQ(quests, (std::vector<std::string>{"Q1", "Q2", "Q3"}));
    // Compared with the input itself, so the level state has to pass through restoring and saving
    // unchanged.
    EXPECT_EQ(first.At("ActiveAdventures").AsArray().at(0).At("LevelState"),
              Json::Parse(Saved).At("ActiveAdventures").AsArray().at(0).At("LevelState"));
    EXPECT_EQ(first.At("CurrentAdventureId").AsText(), "Ravine");
    EXPECT_EQ(first.At("LastCompletedQuest").AsText(), "Q3");
    EXPECT_TRUE(
        first.At("ActiveAdventures").AsArray().at(0).At("Quests").AsArray().at(2).At("Objectives").AsArray().empty())
        << "a completed quest is saved without its objectives";

    // Whatever matches no definition went in the first pass, so restoring the saved form and
    // saving once more must reproduce the whole document.
    Restore(first.Dump());
    EXPECT_EQ(ToJson(Data()->Save()), first);
}

TEST_F(AdventuresDataTest, TheCurrentAdventureFollowsTheSavedIdOnlyWhenThereIsOne) {
    // Makes Ravine current, so that the next restore has something to leave in place.
    Restore(Saved);
    // Ravine is listed twice as completed but is kept once.
    Restore(R"({"CompletedAdventures": ["Ravine", "Ravine"], "ActiveAdventures": [{"Id": "Ravine"}]})");
    EXPECT_EQ(Data()->CompletedAdventures.Items(), std::vector<std::string>{"Ravine"});
    EXPECT_TRUE(Data()->CurrentAdventure()) << "a save without the id leaves the current adventure";
    // The id key is present this time, and the current adventure is given up.
    Restore(R"({"ActiveAdventures": [{"Id": "Ravine"}], "CurrentAdventureId": ""})");
    EXPECT_FALSE(Data()->CurrentAdventure());

    // Chosen again after it was cleared, so that the restart has a current adventure to bring back
    // through the save.
    Data()->SetCurrentAdventure(Data()->GetActiveAdventure("Ravine"));
    SaveAndRestart();
    ASSERT_TRUE(Data()->CurrentAdventure());
    EXPECT_EQ(Data()->CurrentAdventure()->Def->Id, "Ravine");
    Data()->Reset();
    EXPECT_FALSE(Data()->CurrentAdventure());
    EXPECT_EQ(Data()->ActiveAdventures->Count(), 0);
}

// An older save, once migrated, names no current adventure and clears the last quest with an empty list.
TEST_F(AdventuresDataTest, AMigratedOlderSaveRestores) {
    // A null and a list stand where the save above has text, and reading must accept both without
    // failing.
    Restore(R"({"ActiveAdventures": [], "CurrentAdventureId": null, "LastCompletedQuest": [],
                "CompletedAdventures": ["Ravine"]})");
    EXPECT_EQ(Data()->CompletedAdventures.Items(), std::vector<std::string>{"Ravine"});
    EXPECT_EQ(Data()->LastCompletedQuest, "");
    EXPECT_FALSE(Data()->CurrentAdventure());
    // Saving writes text again, so the list form is not carried into new saves.
    EXPECT_EQ(ToJson(Data()->Save()).At("LastCompletedQuest").AsText(), "");
}

} // namespace
} // namespace TansyBrook
