/*
 * Checks how QuestsData tracks active and completed quests and works out the current day from
 * them. The fixture loads a small set of days and quests, and records the id of each day announced
 * by CurrentDayChangedEvent. Tests put the data into a state with Add, SetDay or a JSON save, then
 * let Restore or UpdateCurrentDay settle the day. They compare the resulting day, the
 * announcements and the log, where the split between messages and errors is part of what is
 * expected.
 */
#include "defs/definition.h"
#include "defs/quests/quests_def.h"
#include "model/quests/quests_data.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

// Looks for the text anywhere within a line, so a log line may carry more around it.
bool Contains(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

/// Five days, the last a placeholder; "Loose" belongs to no day, and "Three" has three stages.
constexpr char Quests[] = R"({
    "Days": [
        {"Id": "00_Prologue", "Quests": ["Arrival"]},
        {"Id": "01_Day", "Quests": ["Kettle", "Three"]},
        {"Id": "02_Day", "Quests": ["Sofa"]},
        {"Id": "03_Day", "Quests": ["Lamp"]},
        {"Id": "ComingSoonDay"}],
    "Quests": [
        {"Id": "Arrival"}, {"Id": "Kettle"}, {"Id": "Sofa"}, {"Id": "Lamp"}, {"Id": "Loose"},
        {"Id": "Three", "Scenarios": [
            {"$Type": "AnimationQuestScenarioDef", "Path": "Scenarios/Three_1"},
            {"$Type": "DecorationQuestScenarioDef", "Path": "Scenarios/Three_2", "Slot": "Kitchen_Stove"},
            {"$Type": "FinishDayQuestScenarioDef", "Path": "Scenarios/Three_3", "Day": "01_Day"}]}]
})";

// Gives short names to the steps the tests share. The static helpers resolve QuestsData anew at
// each call, so they also work after a restart.
class QuestsDataTest : public ModelTest {
protected:
    // The content is written before Restart so that the definitions come from it, and the
    // subscription follows so that it goes to the QuestsData then in use.
    QuestsDataTest() {
        WriteContent("Defs/Quests.json", Quests);
        Restart();
        Data()->CurrentDayChangedEvent.Subscribe(Data(),
                                                 [this](const Ref<DayData>& day) { _changes.push_back(day->Id()); });
    }

    static Ref<QuestsData> Data() { return Resolve<QuestsData>(); }
    // The id must be one of the quests defined above, since the quest is added by its definition.
    static void Add(const std::string& questId) { Data()->AddNewQuest(Data()->Def()->GetQuestDef(questId)); }
    // Takes an index from 0 to 4; at() throws for any other. The day set this way is announced, so
    // a test that checks later changes calls TakeChanges first.
    static void SetDay(int idx) { Data()->SetCurrentDay(New<DayData>(Data()->Def()->Days.at(idx), idx)); }
    static std::string CurrentDayId() { return Data()->CurrentDay()->Id(); }
    static void Restore(const std::string& json) { Data()->Restore(FromJson<QuestsSave>(Json::Parse(json))); }
    // Hands over the recorded ids and leaves the list empty, so the next check sees just what came
    // after this one.
    std::vector<std::string> TakeChanges() { return std::exchange(_changes, {}); }

private:
    // Ids of the announced days, in the order of the announcements.
    std::vector<std::string> _changes;
};

TEST_F(QuestsDataTest, TheFirstDayIsMadeQuietlyAndAnyDaySetIsAnnounced) {
    EXPECT_EQ(Data()->CurrentDay()->Idx, 0);
    // The displayed number counts from one, the index from zero.
    EXPECT_EQ(Data()->CurrentDay()->DisplayedIdxProperty->GetValue(), 1);
    EXPECT_TRUE(TakeChanges().empty());
    SetDay(2);
    EXPECT_EQ(TakeChanges(), std::vector<std::string>{"02_Day"});
}

// Without a saved day the quests decide it: the latest day that one of them belongs to, or the first.
TEST_F(QuestsDataTest, TheRestoreFindsTheDayThatTheQuestsCallFor) {
    // Kettle, Lamp and Sofa belong to days 1, 3 and 2, so the latest is 3 whatever their order in
    // the save. Loose has no day and counts like no quest at all.
    const std::vector<std::pair<std::string, int>> cases = {
        {R"([{"DefId": "Kettle"}, {"DefId": "Lamp"}, {"DefId": "Sofa"}])", 3},
        {R"([{"DefId": "Loose"}])", 0},
        {R"([])", 0},
    };
    for (const auto& [active, idx] : cases) {
        Restore(R"({"ActiveQuests": )" + active + "}");
        EXPECT_EQ(Data()->CurrentDay()->Idx, idx) << active;
        // A restore announces the day once even if it stays the same, as from the second case to
        // the third, both on day 0.
        EXPECT_EQ(TakeChanges().size(), 1u) << active;
    }
}

// A quest that the definitions lost is dropped; a day they lost becomes the day the quests call for, which the log
// tells. Everything else comes back as saved, the day's index not recomputed.
TEST_F(QuestsDataTest, WhatTheDefinitionsLostIsDroppedOrRepaired) {
    // Three belongs to 01_Day, so that day replaces Gone_Day. The repeated Arrival is kept once,
    // and the purchased stage 1 covers the current stage 1.
    Restore(R"({"CompletedQuests": ["Arrival", "Arrival"], "CompletedDays": ["00_Prologue"],
        "ActiveQuests": [{"DefId": "Gone", "State": 2}, {"DefId": "Three", "State": 2, "CurrentScenario": 1,
                          "PurchasedScenario": 1, "IsViewed": true}],
        "CurrentDay": {"DefId": "Gone_Day", "Idx": 7}})");
    ASSERT_EQ(Data()->ActiveQuests->Count(), 1);
    const Ref<QuestData> three = Data()->FindActiveQuest("Three");
    EXPECT_EQ(three->State(), QuestState::PrehistoryExecuted);
    EXPECT_EQ(three->LastViewedState().ScenarioIdx, 1);
    EXPECT_TRUE(three->IsViewed() && three->CheckScenarioPurchased());
    EXPECT_EQ(Data()->CompletedQuests.Items(), std::vector<std::string>{"Arrival"});
    EXPECT_EQ(CurrentDayId(), "01_Day");
    EXPECT_TRUE(Contains(TakeMessages(), "Fixed current day 'Gone_Day'. Must be '01_Day'."));

    // 02_Day stands at index 2 in the definitions, yet the saved 5 is kept because the day itself
    // is known.
    Restore(R"({"CurrentDay": {"DefId": "02_Day", "Idx": 5, "LastViewedProgress": 3}})");
    EXPECT_EQ(Data()->CurrentDay()->Idx, 5);
    EXPECT_EQ(Data()->CurrentDay()->LastViewedProgress, 3);
}

TEST_F(QuestsDataTest, ASaveComesBackWhole) {
    Add("Kettle");
    // Stage 0 differs from the -1 of a quest with nothing bought, so finding it after the restart
    // shows that it was saved.
    Data()->FindActiveQuest("Kettle")->SetPurchasedScenario(0);
    Data()->CompletedQuests.Add("Arrival");
    Data()->CompleteCurrentDay();
    Data()->UpdateCurrentDay();
    // Set only after UpdateCurrentDay has moved on to 01_Day, since the progress belongs to the
    // day that is current at the time.
    Data()->CurrentDay()->LastViewedProgress = 1;
    SaveAndRestart();
    EXPECT_EQ(Data()->CompletedQuests.Items(), std::vector<std::string>{"Arrival"});
    EXPECT_EQ(Data()->CompletedDays.Items(), std::vector<std::string>{"00_Prologue"});
    EXPECT_EQ(Data()->FindActiveQuest("Kettle")->PurchasedScenario(), 0);
    EXPECT_EQ(CurrentDayId(), "01_Day");
    EXPECT_EQ(Data()->CurrentDay()->LastViewedProgress, 1);
}

// With no quest active the day moves on by one, but never past the last; with quests it goes to theirs at once.
TEST_F(QuestsDataTest, TheDayMovesOnByOneOrToTheQuestsDay) {
    EXPECT_TRUE(Data()->UpdateCurrentDay());
    EXPECT_EQ(CurrentDayId(), "01_Day");
    EXPECT_EQ(TakeChanges(), std::vector<std::string>{"01_Day"});
    // GetActualDay only works out where the next update would lead; the current day stays as it
    // is.
    EXPECT_EQ(Data()->GetActualDay()->Id(), "02_Day");
    EXPECT_EQ(CurrentDayId(), "01_Day");

    SetDay(4);
    // With the earlier days completed and the last day current there is nowhere left to go, so the
    // update reports no change.
    Data()->CompletedDays = SortedHashSet<std::string>({"00_Prologue", "01_Day", "02_Day", "03_Day"});
    EXPECT_FALSE(Data()->UpdateCurrentDay());
    EXPECT_EQ(CurrentDayId(), "ComingSoonDay");

    Data()->CompletedDays.Clear();
    SetDay(0);
    // Drops the announcements made by SetDay and the updates before it.
    TakeChanges();
    Add("Lamp");
    EXPECT_TRUE(Data()->UpdateCurrentDay());
    EXPECT_EQ(CurrentDayId(), "03_Day");
    // The days skipped are completed on the way, which only the prologue may be without an error.
    EXPECT_EQ(Data()->CompletedDays.Items(), (std::vector<std::string>{"00_Prologue", "01_Day", "02_Day"}));
    EXPECT_TRUE(Contains(TakeErrors(), "Repaired days: 00_Prologue, 01_Day, 02_Day. Active day before repair was "
                                       "'00_Prologue' and should be '03_Day'"));
}

TEST_F(QuestsDataTest, SkippingOnlyThePrologueIsNoError) {
    Add("Kettle");
    EXPECT_TRUE(Data()->UpdateCurrentDay());
    EXPECT_EQ(Data()->CompletedDays.Items(), std::vector<std::string>{"00_Prologue"});
    // The same kind of line goes to the messages here and to the errors in the test above, where
    // ordinary days were skipped too.
    EXPECT_TRUE(Contains(TakeMessages(), "Repaired days: 00_Prologue."));
}

// A current day ahead of the quests goes back to theirs and is no longer completed; only the placeholder day may be
// ahead without an error.
TEST_F(QuestsDataTest, ADayAheadOfTheQuestsGoesBack) {
    for (const auto& [idx, error] : std::vector<std::pair<int, bool>>{{3, true}, {4, false}}) {
        SetDay(idx);
        // Must follow SetDay, because it adds the id of the day just made current. The update has
        // to take that id out again and leave the prologue.
        Data()->CompletedDays = SortedHashSet<std::string>({"00_Prologue", Data()->CurrentDay()->Id()});
        // Removes the Kettle left from the first pass, so that both passes start with the same
        // single quest.
        Data()->ActiveQuests->Clear();
        Add("Kettle");
        TakeChanges();
        EXPECT_TRUE(Data()->UpdateCurrentDay());
        EXPECT_EQ(CurrentDayId(), "01_Day");
        EXPECT_EQ(TakeChanges(), std::vector<std::string>{"01_Day"});
        EXPECT_EQ(Data()->CompletedDays.Items(), std::vector<std::string>{"00_Prologue"});
        const std::string line = "Fixed current day '" + Data()->Def()->Days[idx]->Id + "'. Must be '01_Day'.";
        // Both logs are checked in both passes: the line must be in the expected one and absent
        // from the other.
        EXPECT_EQ(Contains(TakeErrors(), line), error) << idx;
        EXPECT_EQ(Contains(TakeMessages(), line), !error) << idx;
    }
}

TEST_F(QuestsDataTest, ADayCompletedTwiceIsLoggedAndKeptOnce) {
    Data()->CompleteCurrentDay();
    // CompleteCurrentDay marks the day but does not move on, so the second call meets the same day
    // again.
    Data()->CompleteCurrentDay();
    EXPECT_EQ(Data()->CompletedDays.Items(), std::vector<std::string>{"00_Prologue"});
    EXPECT_TRUE(Contains(TakeErrors(), "Day 00_Prologue already completed."));
}

TEST_F(QuestsDataTest, AQuestsStagesAndWhatIsBought) {
    Add("Three");
    Add("Arrival");
    const Ref<QuestData> three = Data()->FindActiveQuest("Three");
    // -1 means that nothing is bought. A new quest stands at stage 0, so buying stage 0 is enough
    // for the check to pass.
    EXPECT_EQ(three->PurchasedScenario(), -1);
    EXPECT_FALSE(three->CheckScenarioPurchased());
    three->SetPurchasedScenario(0);
    EXPECT_TRUE(three->CheckScenarioPurchased());
    // An index past the three stages still gives the last one, at index 2.
    three->SetCurrentScenario(3);
    EXPECT_EQ(three->GetCurrentScenario(), three->Def->Scenarios[2]);
    EXPECT_TRUE(three->IsLastScenario(three->GetCurrentScenario()));
    // The last stage is recognised by the object itself and not by its content, so an equal clone
    // does not count.
    EXPECT_FALSE(three->IsLastScenario(CloneDef(three->Def->Scenarios[2])));
    // Arrival is defined without scenarios, so it has no current one.
    EXPECT_EQ(Data()->FindActiveQuest("Arrival")->GetCurrentScenario(), nullptr);
}

} // namespace
} // namespace TansyBrook
