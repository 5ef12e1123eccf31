/*
 * Drives the league screens, the widget and the steps that open them on a running main screen, and
 * checks the windows together with the player's data, gold and saved state. Most fixture tests
 * join through the controller or a window, open the board and read its view properties. The
 * season-end tests plant the results of a closed season in the model instead of waiting for a
 * server to close one. Steps that wait for the player are started without awaiting them, and the
 * test then closes their windows itself. Restart goes through the saved state, so whatever has to
 * survive it must be saved first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "defs/leagues/leagues_def.h"
#include "defs/records/widgets_def.h"
#include "engine/host/stored_settings.h"
#include "leagues/leagues_controller.h"
#include "leagues/leagues_steps.h"
#include "leagues/social/social_service_item.h"
#include "leagues/ui/leagues_info_windows.h"
#include "leagues/ui/leagues_leaderboard_window.h"
#include "leagues/ui/leagues_registration_window.h"
#include "leagues/ui/leagues_widget.h"
#include "leagues/ui/notify_league_change_task.h"
#include "model/leagues/leagues_data.h"
#include "model/resources/resources_data.h"
#include "notices/lock_screen.h"
#include "persistence/game_state_controller.h"
#include "rewards/basic_reward_screen.h"
#include "rewards/reward_window.h"
#include "services/social/social_service_controller.h"
#include "support/fake_social_service.h"
#include "support/main_screen_test.h"
#include "ui/messages/message_windows.h"

namespace TansyBrook {
namespace {

// Three leagues whose first places win gold; the zones are the server's.
constexpr char LeaguesDefinitions[] = R"({
  "DefaultRawScoreRatio": 1, "DefaultPromotionZones": [3, 3, 0], "DefaultDemotionZones": [8, 8, 8],
  "Leagues": [
    {"Id": "Sprout", "Icon": "Icons/Trophy", "Places": [
      {"RewardIcon": "BigGift", "Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 100}]},
      {"RewardIcon": "MediumGift", "Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 50}]},
      {"RewardIcon": "MediumGift"}]},
    {"Id": "Clover", "Icon": "Icons/Trophy", "Places": []},
    {"Id": "Bluebell", "Icon": "Icons/Trophy", "Places": []}]
})";

/// A player on the main screen, with the leagues open and the board available.
class LeaguesScreensTest : public WindowsTest {
protected:
    LeaguesScreensTest() { ShowMainScreen(); }

    /// A kill and a start from the saved state.
    void Restart() {
        // The base restart comes first, and the main screen is then built anew; the flag makes it
        // bring back the saved state.
        WindowsTest::Restart();
        ShowMainScreen(true);
    }

    static Ref<LeaguesData> Data() { return Resolve<LeaguesData>(); }
    static Ref<LeaguesController> Leagues() { return Resolve<LeaguesController>(); }
    static Ref<WindowManager> Windows() { return Resolve<WindowManager>(); }
    template <class W>
    static Ref<W> Opened() {
        // Null while no such window is open, which the waits and the checks for absence rely on.
        return Windows()->GetWindow<W>();
    }

    // Returns nothing because ASSERT_TRUE may only stand in a void function. A failure ends this
    // method but not the test that called it.
    void Join(const std::string& name) {
        const auto answer = Await(Leagues()->RegisterAsync(name));
        ASSERT_TRUE(answer && answer->status == ResponseStatus::Registered);
    }
    Ref<LeaguesLeaderboardWindow> OpenBoard() {
        const auto board = Resolve<IWindowsService>()->GetScreen<LeaguesLeaderboardWindow>();
        board->Activate();
        // Needs a player who is in a room: for one outside a season no rows arrive, and that test
        // opens the board by hand.
        RunUntil([&] { return board->Players->Count() > 0; });
        RunSeconds(1);
        return board;
    }
    static Ref<LeaguesPlayerItem> Own(const Ref<LeaguesLeaderboardWindow>& board) {
        for (const Ref<LeaguesPlayerItem>& item : board->Players->Items()) {
            if (item->IsLocalPlayer)
                return item;
        }
        // Tests that go on to use the row assert on it first, since a room without the local
        // player gives null.
        return nullptr;
    }

private:
    void ShowMainScreen(bool isRestart = false) {
        // Has to be written before LoadDefinitions reads it, and the data is initialized only
        // after the definitions are there.
        WriteContent("Defs/Leagues.json", LeaguesDefinitions);
        Resolve<ITimeProvider>()->SyncTime(static_cast<int>(DeviceClock().UnixSeconds()));
        LoadDefinitions();
        Resolve<GameData>()->Initialize();
        Resolve<ResourcesController>()->Initialize();
        HUD::Initialize();
        Await(Resolve<IWindowsService>()->GetScreen<MainScreen>()->SetActiveAsync(true));
        const Ref<IGameStateController> state = Resolve<IGameStateController>();
        // Restoring comes before enabling, so that the controller is enabled with the saved state
        // in the model and not with freshly initialized data.
        if (isRestart)
            Await(state->RestoreLastState());
        state->SetEnabled(true);
        // The save server names the player at the first upload.
        if (state->GetId().empty())
            state->Save(true);
        // Ends at once when the id is known already; otherwise it waits for the upload's answer.
        RunUntil([state] { return !state->GetId().empty(); });
        // Set by hand, since these tests finish no picture that would make the board available.
        Data()->SetIsLeaderboardAvailable(true);
        RunSeconds(0.5);
    }
};

TEST(LeaguesZonesTest, RowsArePromotedBelowThePromotionZoneAndDemotedFromTheDemotionZone) {
    struct Case {
        int Index, Promotion, Demotion;
        const char* Status;
    };
    // Indexes count from 0 and a zone is the first index outside or inside it: promotion 3 takes
    // indexes 0 to 2, demotion 8 takes 8 and up. A promotion zone of 0 promotes nobody. With both
    // at 0 even the first row is demoted, because index 0 is not below 0 but has reached the
    // demotion zone.
    for (const Case& c : std::vector<Case>{{0, 3, 8, "Promoted"},
                                           {2, 3, 8, "Promoted"},
                                           {3, 3, 8, "Remained"},
                                           {7, 3, 8, "Remained"},
                                           {8, 3, 8, "Demoted"},
                                           {0, 0, 8, "Remained"},
                                           {9, 0, 10, "Remained"},
                                           {0, 0, 0, "Demoted"}})
        EXPECT_EQ(LeaguesLeaderboardWindow::ZoneStatus(c.Index, c.Promotion, c.Demotion), c.Status)
            << c.Index << " in " << c.Promotion << "/" << c.Demotion;
}

TEST_F(LeaguesScreensTest, TheBoardShowsTheRoomWithItsZonesAndThePlayerUnderTheirLeagueName) {
    // The spaces are there to be trimmed: the row further down has to read "Bramble".
    Join("  Bramble  ");
    const auto board = OpenBoard();
    Shot("LeaguesLeaderboardWindow");
    const int league = Data()->CurrentLeagueIdx();
    EXPECT_EQ(board->PromotionZone(), Data()->GetPromotionZone(league));
    EXPECT_EQ(board->DemotionZone(), Data()->GetDemotionZone(league));
    EXPECT_TRUE(board->ShowTimerProperty->GetValue());
    EXPECT_EQ(board->TipTextProperty->GetValue(), "ui.leagues.leaderboardtiptimer");
    EXPECT_EQ(board->ShowPromotionZoneProperty->GetValue(), board->PromotionZone() > 0);
    // A zone that starts past the last row has nothing to mark. With eight players the highest
    // index is 7, so a demotion zone of 8 stays hidden.
    EXPECT_EQ(board->ShowDemotionZoneProperty->GetValue(), board->DemotionZone() < board->Players->Count());
    for (int i = 0; i < board->Players->Count(); ++i) {
        const auto item = board->Players->At(i);
        // Places count from 1 while zones compare the index from 0, hence the different numbers
        // for the same row.
        EXPECT_EQ(item->Place(), i + 1);
        EXPECT_EQ(item->PromotionStatus,
                  LeaguesLeaderboardWindow::ZoneStatus(i, board->PromotionZone(), board->DemotionZone()));
    }
    const auto own = Own(board);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Name, "Bramble");
    EXPECT_EQ(board->SeasonEndTime(), Data()->CurrentSeasonData->SeasonEndTime);
    // A new player starts in the lowest league, so the first one is current and the next still
    // locked.
    EXPECT_TRUE(board->Leagues->At(0)->IsCurrentProperty->GetValue());
    EXPECT_TRUE(board->Leagues->At(1)->IsLockedProperty->GetValue());
}

TEST_F(LeaguesScreensTest, APlayerOutsideASeasonSeesTheLadderAndTheTipButNoRoom) {
    const auto board = Resolve<IWindowsService>()->GetScreen<LeaguesLeaderboardWindow>();
    board->Activate();
    // Runs for a fixed time because there is no event to wait for: the point is that no rows turn
    // up and that loading ends all the same.
    RunSeconds(3);
    EXPECT_EQ(board->Players->Count(), 0);
    EXPECT_FALSE(board->ShowTimerProperty->GetValue());
    EXPECT_FALSE(board->IsLoadingProperty->GetValue());
    EXPECT_EQ(board->TipTextProperty->GetValue(), "ui.leagues.leaderboardtip");
    EXPECT_EQ(board->Leagues->Count(), static_cast<int>(Data()->Def()->Leagues.size()));
    EXPECT_FALSE(board->IsDestroyed());
}

TEST_F(LeaguesScreensTest, APlaceShowsItsRewardsInTheCurrentLeagueAndAnyInputHidesThem) {
    Join("Bramble");
    const auto board = OpenBoard();
    const auto& places = Data()->GetLeagueDef(Data()->CurrentLeagueIdx())->Places;
    ASSERT_FALSE(places.empty());
    // The last check taps the first row past the defined places. The lowest league defines three,
    // so that is index 3, and the room must have at least four rows.
    ASSERT_GT(board->Players->Count(), static_cast<int>(places.size())) << "a place without a definition";

    board->Players->At(0)->OnPlaceButtonClick();
    EXPECT_TRUE(board->RewardTooltip->IsVisibleProperty->GetValue());
    EXPECT_EQ(board->RewardTooltip->Rewards->Count(), static_cast<int>(places[0]->Rewards.size()));
    // The tooltip points at the row that was tapped.
    EXPECT_EQ(board->RewardTooltip->TargetProperty->GetValue(), board->Players->At(0)->SceneObject());
    RunSeconds(0.5);
    Shot("LeaguePlaceRewardTooltip");
    board->RewardTooltip->OnAnyInput();
    EXPECT_FALSE(board->RewardTooltip->IsVisibleProperty->GetValue());

    // A place without a definition has no rewards to list, so the tooltip stays hidden.
    board->Players->At(static_cast<int>(places.size()))->OnPlaceButtonClick();
    EXPECT_FALSE(board->RewardTooltip->IsVisibleProperty->GetValue());
}

TEST_F(LeaguesScreensTest, ThePlayersRowPlaysItsChangeOfPlaceOnlyWhenThePlaceChanged) {
    Join("Bramble");
    auto board = OpenBoard();
    auto own = Own(board);
    ASSERT_TRUE(own);
    // No place has been shown before in this season, so the first showing counts as a change.
    EXPECT_TRUE(own->PlayHidedAnimationProperty->GetValue());
    EXPECT_TRUE(own->PlayShowingAnimationProperty->GetValue());
    // Showing the board records the place, and the next opening compares against it.
    EXPECT_EQ(Data()->CurrentSeasonData->LastDisplayedLeaderboardPlace, own->Place());
    board->Destroy();
    // Both references are let go before the restart, so that the test holds nothing of the old
    // board across it.
    own = nullptr;
    board = nullptr;
    // Without this save the recorded place would be missing after the restart and the animation
    // would play again.
    Resolve<IGameStateController>()->Save(true);

    // The place is kept with the season, so a restart on the same place plays nothing.
    Restart();
    board = OpenBoard();
    own = Own(board);
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->PlayHidedAnimationProperty->GetValue());
    EXPECT_FALSE(own->PlayShowingAnimationProperty->GetValue());
    board->Destroy();

    // Puts the recorded place one off the real one, which is enough to count as a change. The row
    // is still needed here, so its reference goes only afterwards.
    Data()->CurrentSeasonData->LastDisplayedLeaderboardPlace = own->Place() + 1;
    own = nullptr;
    board = OpenBoard();
    EXPECT_TRUE(Own(board)->PlayHidedAnimationProperty->GetValue());
}

class LeagueChangeTest : public LeaguesScreensTest {
protected:
    /// The season closed on this place of the lowest league, moving the player one up.
    static void CloseSeason(int place) {
        const auto results = New<SeasonResultsData>();
        results->SeasonStartLeagueIdx = 0;
        results->PromotedLeagueIdx = 1;
        // Counts from 1. A place of 0 matches no definition, which is how a test gets a season end
        // without a reward.
        results->Place = place;
        results->RoomIdx = 1;
        results->SeasonEndTime = 1;
        Data()->SeasonResultsData = results;
        // The model has to agree with the results: the player already stands in the league they
        // were promoted to when the windows come up.
        Data()->SetCurrentLeagueIdx(1);
    }
    static int Gold() { return Resolve<ResourcesData>()->Gold()->Amount(); }
    static std::string Saved() { return StoredSettings::Current().GetString("stateSaver.localState"); }
    // Adds up the gold from the definitions, 100 for the first place and 50 for the second, so the
    // expected amounts follow the JSON above. Other kinds of reward are left out. The place must
    // be one that has a definition.
    static int PlaceGold(int place) {
        int gold = 0;
        for (const Ref<RewardDef>& reward : Data()->GetLeagueDef(0)->GetPlaceDef(place - 1)->Rewards) {
            if (reward->AssociatedResource() == ResourceType::Gold)
                gold += reward->Amount();
        }
        return gold;
    }
    // The order is fixed: the reward window opens only after the season end is done with. The gold
    // is paid at the unpacking, so destroying the window right after it loses nothing.
    void CloseWindows() {
        RunUntil([] { return Opened<LeagueSeasonEndWindow>() != nullptr; });
        RunSeconds(0.5);
        Opened<LeagueSeasonEndWindow>()->OnDoneButtonClick();
        RunUntil([] { return Opened<RewardWindow>() != nullptr; });
        RunSeconds(0.5);
        Opened<RewardWindow>()->OnUnpackButtonClick();
        Opened<RewardWindow>()->Destroy();
    }
};

TEST_F(LeagueChangeTest, TheSeasonEndAndThePlaceRewardShowOnceAndPayOnceTheyAreClosed) {
    CloseSeason(1);
    ASSERT_GT(PlaceGold(1), 0) << "the first place of the lowest league wins gold";
    const int before = Gold();
    const auto step = RootContainer().Create<NotifyLeagueChangeTask>();
    // Not awaited, because the step ends only when its windows are closed, and closing them is up
    // to this test.
    const Task<> running = step->RunAsync({}, {});
    RunUntil([] { return Opened<LeagueSeasonEndWindow>() != nullptr; });
    const auto window = Opened<LeagueSeasonEndWindow>();
    // From league 0 to league 1 is a change of 1.
    EXPECT_EQ(window->LeagueChangeDelta, 1);
    EXPECT_EQ(window->LeaderboardPlace, 1);
    EXPECT_EQ(window->Message, fmt::format("Well done! You finished in place {} and move up a league.", 1));
    EXPECT_FALSE(window->RewardIcon.empty());
    RunSeconds(0.5);
    Shot("LeagueSeasonEndWindow");
    EXPECT_EQ(Gold(), before) << "nothing is paid while the windows are up";

    CloseWindows();
    RunUntil([&] { return running.IsCompleted(); });
    EXPECT_EQ(Gold(), before + PlaceGold(1));
    EXPECT_FALSE(Data()->SeasonResultsData);
    const Json saved = Json::Parse(Saved());
    const Json* results = saved.Find("Leagues")->Find("SeasonResultsData");
    // A missing key and a null one both mean that no results are left to show.
    EXPECT_TRUE(!results || results->IsNull()) << "forgotten on disk too";

    // The same step again finds no results, so it ends within two frames without a window and pays
    // nothing more.
    const Task<> again = step->RunAsync({}, {});
    RunFrames(2);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(Gold(), before + PlaceGold(1));
}

TEST_F(LeagueChangeTest, ThePlaceRewardShowsOnTheGoldCounterOnlyAsItsCoinsLand) {
    // Paid as it is unwrapped, the gift's gold is held back on the counter, and the coins only ever raise it.
    CloseSeason(1);
    const Ref<ResourceData> gold = Resolve<ResourcesData>()->Gold();
    const int before = gold->Amount();
    // Starts at the amount before the reward, so it moves only if the counter falls below that.
    int lowest = before;
    // Subscribed under the window manager as owner, which the UnsubscribeAll at the end names
    // again. The handler refers to this test's local variables, so it must be gone before they
    // are.
    gold->DisplayAmountProperty->OnChange.Subscribe(Windows(),
                                                    [&] { lowest = std::min(lowest, gold->DisplayAmount()); });
    const Task<> running = RootContainer().Create<NotifyLeagueChangeTask>()->RunAsync({}, {});
    RunUntil([] { return Opened<LeagueSeasonEndWindow>() != nullptr; });
    Opened<LeagueSeasonEndWindow>()->OnDoneButtonClick();
    RunUntil([] { return Opened<RewardWindow>() != nullptr; });
    RunSeconds(0.5);
    EXPECT_EQ(gold->Amount(), before) << "nothing is paid while the gift is wrapped";

    Opened<RewardWindow>()->OnUnpackButtonClick();
    // The amount itself rises at once, while the displayed one waits for the coins: with 100 gold
    // won, the player owns 100 more than the counter shows.
    EXPECT_EQ(gold->Amount(), before + PlaceGold(1));
    EXPECT_FALSE(Data()->SeasonResultsData);
    RunUntil([] { return Opened<BasicRewardScreen>() != nullptr; }, 5);
    EXPECT_EQ(gold->DisplayAmount(), before) << "the unwrapped gift's list shows what the counter is still to get";
    Await(Opened<BasicRewardScreen>()->ClaimRewards());
    RunUntil([&] { return running.IsCompleted(); });
    // Leaves the counter time to catch up with the amount before the two are compared.
    RunSeconds(1);
    EXPECT_EQ(lowest, before) << "the counter never dips under what there was";
    EXPECT_EQ(gold->DisplayAmount(), before + PlaceGold(1));
    EXPECT_EQ(gold->Amount(), before + PlaceGold(1));
    gold->DisplayAmountProperty->OnChange.UnsubscribeAll(Windows());
}

TEST_F(LeagueChangeTest, AStopWhileTheWindowsAreUpShowsThemAgainAndPaysOnce) {
    CloseSeason(1);
    // Puts the results on disk before the windows open, since the restart below brings back only
    // what was saved.
    Resolve<IGameStateController>()->Save(true);
    const int before = Gold();
    {
        // The inner block drops the task before the restart, with its window still open and
        // nothing paid.
        const Task<> running = RootContainer().Create<NotifyLeagueChangeTask>()->RunAsync({}, {});
        RunUntil([] { return Opened<LeagueSeasonEndWindow>() != nullptr; });
    }
    Restart();
    ASSERT_TRUE(Data()->SeasonResultsData) << "the results wait for the next run";
    EXPECT_EQ(Gold(), before);

    // The step is created anew from the container of the restarted game and shows both windows
    // from the start.
    const Task<> running = RootContainer().Create<NotifyLeagueChangeTask>()->RunAsync({}, {});
    CloseWindows();
    RunUntil([&] { return running.IsCompleted(); });
    EXPECT_EQ(Gold(), before + PlaceGold(1));
    EXPECT_FALSE(Data()->SeasonResultsData);
}

TEST_F(LeagueChangeTest, APlaceWithoutRewardsShowsOnlyTheSeasonEnd) {
    // Place 0 has no definition, so there is neither a reward icon nor a second window, and the
    // step ends with the first one.
    CloseSeason(0);
    const int before = Gold();
    const Task<> running = RootContainer().Create<NotifyLeagueChangeTask>()->RunAsync({}, {});
    RunUntil([] { return Opened<LeagueSeasonEndWindow>() != nullptr; });
    EXPECT_TRUE(Opened<LeagueSeasonEndWindow>()->RewardIcon.empty());
    Opened<LeagueSeasonEndWindow>()->OnDoneButtonClick();
    RunUntil([&] { return running.IsCompleted(); });
    // The results are forgotten even though nothing was paid, so the season end isn't shown again.
    EXPECT_FALSE(Opened<RewardWindow>());
    EXPECT_EQ(Gold(), before);
    EXPECT_FALSE(Data()->SeasonResultsData);
}

TEST_F(LeaguesScreensTest, SeasonEndMessagesFollowTheChangeOfLeague) {
    EXPECT_STREQ(LeagueSeasonEndWindow::MessageKey(1), "ui.leagues.promotedmessage");
    EXPECT_STREQ(LeagueSeasonEndWindow::MessageKey(0), "ui.leagues.remainedmessage");
    // The direction decides, not the distance: a fall of two leagues gets the same message as any
    // demotion.
    EXPECT_STREQ(LeagueSeasonEndWindow::MessageKey(-2), "ui.leagues.demotedmessage");
}

TEST_F(LeaguesScreensTest, ARegistrationTheServerDidNotTakeLeavesThePlayerOutside) {
    // Points the leagues at a local port where nothing answers, so registering fails to connect.
    // The restart makes the game start with the changed option.
    Options.Config.Set("LeaguesServerUrl", "http://127.0.0.1:9/leagues");
    Restart();
    const auto window = Resolve<IWindowsService>()->GetScreen<LeaguesRegistrationWindow>();
    window->Activate();
    RunSeconds(0.5);
    // Position 0 means that the text starts with "Player": the input is filled with the generated
    // name.
    EXPECT_EQ(window->InputProperty->GetValue().rfind("Player", 0), 0u);
    window->InputProperty->SetValue("ab");
    EXPECT_FALSE(window->IsValidProperty->GetValue());
    window->OnDoneButtonClick();
    RunSeconds(0.5);
    EXPECT_FALSE(window->IsDestroyed()) << "an invalid name does nothing";

    window->InputProperty->SetValue("a b c");
    EXPECT_TRUE(window->IsValidProperty->GetValue());
    // Taken before the click, so that the result is already being waited for when the window
    // closes.
    const auto result = window->WaitForResult();
    window->OnDoneButtonClick();
    RunUntil([&] { return result.IsCompleted(); }, 40);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.Result(), LeaguesRegistrationWindow::OpenResultType::NotRegistered);
    // The name is kept only when the server has taken it; otherwise the player would later pass
    // for one who had registered.
    EXPECT_EQ(Data()->PlayerName, "");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Couldn't connect")));
}

TEST_F(LeaguesScreensTest, TheScoreStepOffersTheLeaguesToANewcomerOnceJoinsANamedPlayerAndReportsForAMember) {
    // One step object serves most of this test, because it remembers that the player closed the
    // offer.
    const auto step = RootContainer().Create<ReportLeaguesScoreTask>();
    const Task<> offering = step->RunAsync({}, {});
    RunUntil([] { return Opened<LeaguesRegistrationWindow>() != nullptr; });
    RunSeconds(0.5);
    EXPECT_FALSE(offering.IsCompleted()) << "the step waits for the registration";
    Opened<LeaguesRegistrationWindow>()->OnCloseButtonClick();
    RunUntil([&] { return offering.IsCompleted(); });
    EXPECT_EQ(Data()->PlayerName, "");
    EXPECT_FALSE(Data()->ParticipatedInLeagues);

    Await(step->RunAsync({}, {}));
    EXPECT_FALSE(Opened<LeaguesRegistrationWindow>())
        << "a player who closed the offer is not asked after every picture";
    // The refusal lives in the step object and not in the player's data, so a new step asks once
    // more.
    const auto nextRun = RootContainer().Create<ReportLeaguesScoreTask>();
    const Task<> offeredAgain = nextRun->RunAsync({}, {});
    RunUntil([] { return Opened<LeaguesRegistrationWindow>() != nullptr; });
    Opened<LeaguesRegistrationWindow>()->OnCloseButtonClick();
    RunUntil([&] { return offeredAgain.IsCompleted(); });

    // A name without a season stands for a player who joined earlier. The step then registers
    // without opening a window.
    Data()->PlayerName = "Bramble";
    Await(step->RunAsync({}, {}));
    EXPECT_FALSE(Opened<LeaguesRegistrationWindow>());
    EXPECT_TRUE(Leagues()->IsRegisteredInSeason()) << "a named player outside a season joins under that name";

    // The next picture takes longer than the second by which the server tells a later report from a replayed one.
    RunSeconds(1);
    // Score still to be reported; it falls back to 0 once the server has taken it.
    Data()->Meta.RawScoreDiff = 40;
    Await(step->RunAsync({}, {}));
    EXPECT_EQ(Data()->Meta.RawScoreDiff, 0) << "a member's statistics are reported";
    EXPECT_FALSE(Opened<LeaguesRegistrationWindow>());
}

TEST_F(LeaguesScreensTest, TheInfoWindowRenamesTrimmedAndLeavingDeletesTheAccountAndClosesTheBoard) {
    Join("Bramble");
    const auto board = OpenBoard();
    board->OnInfoButtonClick();
    board->OnInfoButtonClick();
    RunSeconds(0.5);
    ASSERT_EQ(std::ranges::count_if(Windows()->GetOpenedWindows(),
                                    [](const Ref<Window>& window) { return window.Is<LeaguesInfoWindow>(); }),
              1)
        << "a second tap opens no second one";
    auto info = Opened<LeaguesInfoWindow>();
    EXPECT_TRUE(info->IsSignedInProperty->GetValue());
    // Two characters are too few, so Done neither closes the window nor changes the name.
    info->InputProperty->SetValue("ab");
    info->OnDoneButtonClick();
    EXPECT_FALSE(info->IsDestroyed());
    EXPECT_EQ(Data()->PlayerName, "Bramble");
    // Trimmed like the name given on joining, and in place as soon as Done returns.
    info->InputProperty->SetValue("  Thistle  ");
    info->OnDoneButtonClick();
    EXPECT_EQ(Data()->PlayerName, "Thistle");
    RunSeconds(0.5);
    EXPECT_FALSE(board->IsDestroyed()) << "closing the info window leaves the board";

    // The dialog's main button keeps the account; closing the dialog otherwise leaves the leagues.
    board->OnInfoButtonClick();
    RunSeconds(0.5);
    info = Opened<LeaguesInfoWindow>();
    info->OnExitLeaguesButtonClick();
    // The second tap comes before the first dialog has been answered.
    info->OnExitLeaguesButtonClick();
    RunUntil([] { return Opened<DialogWindow>() != nullptr; });
    RunSeconds(0.5);
    // Confirm means staying here, so the name and the info window must both be unchanged.
    Opened<DialogWindow>()->OnConfirmButtonClick();
    RunSeconds(1);
    EXPECT_EQ(Data()->PlayerName, "Thistle");
    EXPECT_FALSE(info->IsDestroyed());

    info->OnExitLeaguesButtonClick();
    RunUntil([] { return Opened<DialogWindow>() != nullptr; });
    RunSeconds(0.5);
    Opened<DialogWindow>()->OnCloseButtonClick();
    // Waits for the board because the account is deleted on the server first; by then the info
    // window has closed too.
    RunUntil([&] { return board->IsDestroyed(); });
    EXPECT_TRUE(info->IsDestroyed());
    EXPECT_EQ(Data()->PlayerName, "");
    EXPECT_FALSE(Leagues()->IsRegisteredInSeason());
    // Leaving clears the name and the season, but not the record that the player once took part.
    EXPECT_TRUE(Data()->ParticipatedInLeagues);
}

TEST_F(LeaguesScreensTest, AnAccountConnectedWhileJoiningNamesThePlayerAndJoinsButOpensNoBoard) {
    const auto google = New<FakeSocialService>("Google");
    // Rebound before the widget opens the registration window, so that the window lists this one
    // fake account and the test decides how the sign-in ends.
    RootContainer().BindInstance<ISocialServiceController>(
        RootContainer().Create<SocialServiceController>(std::vector<Ref<ISocialService>>{google}));
    const auto def = New<WidgetDef>();
    def->WidgetType = WidgetType::Leagues;
    const auto widget = WidgetBase::Create(RootContainer(), def).As<LeaguesWidget>();
    widget->OnClick();
    RunUntil([] { return Opened<LeaguesRegistrationWindow>() != nullptr; });
    const auto window = Opened<LeaguesRegistrationWindow>();
    ASSERT_EQ(window->SocialServiceItems->Count(), 1);

    // A failed sign-in says so and keeps the window.
    window->SocialServiceItems->At(0)->OnClick();
    // Lets the tap reach the provider before the test answers for it.
    RunFrames(2);
    google->Fail();
    RunUntil([] { return Opened<MessageWindow>() != nullptr; });
    EXPECT_FALSE(window->IsDestroyed());
    Opened<MessageWindow>()->Destroy();

    // The same item can be tapped again after a failure, this time with an answer that succeeds.
    window->SocialServiceItems->At(0)->OnClick();
    RunFrames(2);
    google->Succeed("g1");
    RunUntil([&] { return window->IsDestroyed(); });
    RunSeconds(1);
    // The account's name becomes the player's name without anything typed into the input.
    EXPECT_EQ(Data()->PlayerName, "Name of g1");
    EXPECT_TRUE(Leagues()->IsRegisteredInSeason());
    EXPECT_FALSE(Opened<LeaguesLeaderboardWindow>()) << "the window reports NotRegistered on this way";
    EXPECT_FALSE(Opened<LockScreen>());
}

TEST_F(LeaguesScreensTest, TheWidgetIsLitOnlyWhileTheBoardIsAvailableAndTheLeaguesAreOpen) {
    const auto def = New<WidgetDef>();
    def->WidgetType = WidgetType::Leagues;
    const auto widget = WidgetBase::Create(RootContainer(), def).As<LeaguesWidget>();
    EXPECT_TRUE(widget->IsEnabledProperty->GetValue());
    // The widget follows the change at once, with no frame run in between.
    Data()->SetIsLeaderboardAvailable(false);
    EXPECT_FALSE(widget->IsEnabledProperty->GetValue()) << "no picture finished yet";
    Data()->SetIsLeaderboardAvailable(true);
    EXPECT_TRUE(widget->IsEnabledProperty->GetValue());
    // Compares the properties themselves and not their values: the widget shares the model's
    // property, so a change of league reaches its icon without further work.
    EXPECT_EQ(widget->CurrentLeagueIconProperty, Data()->CurrentLeagueIconProperty);

    // Without a name a tap asks to join first; closing that opens nothing.
    widget->OnClick();
    RunUntil([] { return Opened<LeaguesRegistrationWindow>() != nullptr; });
    Opened<LeaguesRegistrationWindow>()->OnCloseButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(Opened<LeaguesLeaderboardWindow>());

    // A name the server takes opens the board.
    widget->OnClick();
    RunUntil([] { return Opened<LeaguesRegistrationWindow>() != nullptr; });
    // Three characters beside the spaces, the fewest that are valid.
    Opened<LeaguesRegistrationWindow>()->InputProperty->SetValue("a b c");
    Opened<LeaguesRegistrationWindow>()->OnDoneButtonClick();
    RunUntil([] { return Opened<LeaguesLeaderboardWindow>() != nullptr; });
    EXPECT_EQ(Data()->PlayerName, "a b c");

    // With a name the board opens straight away.
    Opened<LeaguesLeaderboardWindow>()->Destroy();
    RunFrames(2);
    widget->OnClick();
    // Two frames are enough because no registration comes first; the board opens before its rows
    // have loaded.
    RunFrames(2);
    EXPECT_FALSE(Opened<LeaguesRegistrationWindow>());
    EXPECT_TRUE(Opened<LeaguesLeaderboardWindow>());
}

} // namespace
} // namespace TansyBrook
