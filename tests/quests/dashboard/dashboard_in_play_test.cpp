#include <memory>
#include <string>

#include "core/service_locator.h"
#include "defs/quests/quests_def.h"
#include "model/quests/quests_data.h"
#include "model/quests/scenarios_data.h"
#include "persistence/game_state_controller.h"
#include "support/scripted_play.h"

// The dashboard in the whole running game as the prologue ends, which no short script can play up to.

namespace TansyBrook {
namespace {

/// The prologue played to its end: the arrival seen done on an earlier visit, the stove's last stage just played
/// after its purchase completed the day, and the first quest of the next day begun.
void EndPrologue() {
    const Ref<QuestsData> quests = ServiceLocatorHack::Resolve<QuestsData>();
    if (const Ref<QuestData> arrival = quests->FindActiveQuest("00_001_Arrival"))
        quests->ActiveQuests->Remove(arrival);
    quests->CompletedQuests.Add("00_001_Arrival");
    quests->CurrentDay()->LastViewedProgress = 1;
    const Ref<QuestData> stove = quests->AddNewQuest(quests->Def()->GetQuestDef("00_002_Stove"));
    stove->SetState(QuestState::PrehistoryExecuted);
    stove->MarkViewed();
    stove->SetCurrentScenario(stove->TotalScenariosCount());
    stove->SetState(QuestState::Finished);
    quests->CompletedQuests.Add("00_002_Stove");
    quests->CompleteCurrentDay();
    // What the stove unlocked has played its prehistory, and is new on the dashboard.
    quests->AddNewQuest(quests->Def()->GetQuestDef("01_001_Table"))->SetState(QuestState::PrehistoryExecuted);
}

/// A clean restart, up to the main screen once nothing covers it.
constexpr char Restarting[] = R"drive(
        restart
        until LaunchScreen/Start
        tap LaunchScreen/Start
        until MainScreen/QuestsButton
        until not FadeLoadingScreen
        wait 1
)drive";

TEST(DashboardInPlayTest, TheProloguesEndClosesItsQuestGivesTheDaysGiftOnceAndUnlocksTheSecondPageOfNotes) {
    // On the second start, when no cutscene plays. The gift is saved as its box appears, and shows on the gold counter
    // only once its coins have landed.
    PlayScript(std::string("include boot.drive") + Restarting + R"drive(
        expect ResourceBar/Gold = 300
        tap MainScreen/QuestsButton
        until QuestItems/0/Card/Name = "A warm stove"
        expect not QuestItems/0/Card/StartButton
        until RewardWindow/UnpackButton
        expect setting stateSaver.localState at Resources.Resources.Type=1.Amount = 400
        expect ResourceBar/Gold = 300
        tap RewardWindow/UnpackButton
        until BasicRewardScreen/Claim
        expect BasicRewardScreen/Rewards ~ "100"
        tap BasicRewardScreen/Claim
        until not BasicRewardScreen
        until ResourceBar/Gold = 400
        until DashboardWindow/DayName = "Day 1"
        expect QuestItems/1/Card/Name = "A table to gather at"
        expect QuestItems/1/Card/StartButton
        expect DashboardWindow/Count = "0 / 5"
        tap "Notes"
        until DashboardWindow/Tabs/1/Selected
        until "Page 2 of 2"
        expect "The brook"
        expect not "A friend from the mill"
        expect not DashboardWindow/NextPage
        tap DashboardWindow/PrevPage
        until "Page 1 of 2"
        expect "A cat behind the stove"
        expect "The stove"
        expect not DashboardWindow/PrevPage
        key Escape
        until DashboardWindow/Tabs/0/Selected
        wait 2
        expect not RewardWindow
        key Escape
        until not DashboardWindow
        until MainScreen/QuestsButton
        wait 1
        tap MainScreen/QuestsButton
        until DashboardWindow/Tabs/0/Selected
        wait 2
        expect not RewardWindow
        expect ResourceBar/Gold = 400
    )drive",
               [starts = std::make_shared<int>(0)] {
                   if (++*starts == 2)
                       EndPrologue();
               });
}

TEST(DashboardInPlayTest, AStartBeforeTheDashboardHasGivenTheDaysLastGiftKeepsTheDayForIt) {
    // The prologue ends and is saved on the second start; the third comes before any look at the dashboard, and its
    // start-up leaves the day for the dashboard, which gives the gift and then moves on, as without the restart.
    PlayScript(std::string("include boot.drive") + Restarting + Restarting + R"drive(
        expect setting stateSaver.localState at Quests.CurrentDay.DefId = "00_Prologue"
        expect ResourceBar/Gold = 300
        tap MainScreen/QuestsButton
        until RewardWindow/UnpackButton
        expect ResourceBar/Gold = 300
        tap RewardWindow/UnpackButton
        until BasicRewardScreen/Claim
        tap BasicRewardScreen/Claim
        until not BasicRewardScreen
        until DashboardWindow/DayName = "Day 1"
        expect DashboardWindow/Count = "0 / 5"
        key Escape
        until not DashboardWindow
    )drive" + Restarting +
                   R"drive(
        tap MainScreen/QuestsButton
        until DashboardWindow/DayName = "Day 1"
        wait 2
        expect not RewardWindow
        expect ResourceBar/Gold = 400
    )drive",
               [starts = std::make_shared<int>(0)] {
                   if (++*starts != 2)
                       return;
                   // As after the morning card that the prologue's end plays, whose save holds it played.
                   EndPrologue();
                   ServiceLocatorHack::Resolve<ScenariosData>()->CompletedScenarios.insert("Morning_After_Prologue");
                   ServiceLocatorHack::Resolve<IGameStateController>()->Save(true);
               });
}

} // namespace
} // namespace TansyBrook
