#include <gmock/gmock.h>

#include "core/cheats/cheat_list.h"
#include "core/time/time_provider.h"
#include "engine/host/stored_settings.h"
#include "leagues/api/leagues_api.h"
#include "leagues/api/leagues_api_tester.h"
#include "leagues/leagues_cheats.h"
#include "leagues/leagues_controller.h"
#include "leagues/leagues_installer.h"
#include "model/leagues/leagues_data.h"
#include "notices/input_name_window.h"
#include "persistence/game_state_controller.h"
#include "standins/server/local_server.h"
#include "support/main_screen_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

/// A player known to the save server, on the board of a release build.
class LeaguesCheatsTest : public MainScreenTest {
protected:
    LeaguesCheatsTest() {
        const Ref<IGameStateController> state = Resolve<IGameStateController>();
        state->SetEnabled(true);
        state->Save(true);
        RunUntil([state] { return !state->GetId().empty(); });
        Await(Leagues()->UpdateConfigAsync());
    }

    static Ref<LeaguesData> Data() { return Resolve<LeaguesData>(); }
    static Ref<LeaguesController> Leagues() { return Resolve<LeaguesController>(); }
    static Ref<LeaguesAPI> Api() { return Resolve<LeaguesAPI>(); }
    static LeaguesInstaller Boards() { return LeaguesInstaller::FromConfiguration(*Resolve<LocalServer>()); }
    static Ref<AddFakeLeaguePlayersScoreCheat> FakePlayers(int count) {
        return RootContainer().Create<AddFakeLeaguePlayersScoreCheat>(Api(), count);
    }
    static Ref<OverrideLeaguesServerCheat> ServerCheat(const std::string& url) {
        return RootContainer().Create<OverrideLeaguesServerCheat>(std::string("Board"), url);
    }
    /// The room rows the board in use has for the player of that id, who must be in the running season.
    std::vector<UserData> RoomOf(const std::string& id) {
        const LoadResponse answer = Await(Api()->Load(id, Data()->ServerSeasonIdx, Data()->AbGroup));
        EXPECT_EQ(answer.status, ResponseStatus::Loaded) << id;
        return answer.users.value_or(std::vector<UserData>{});
    }
    static const UserData* Row(const std::vector<UserData>& rows, const std::string& id) {
        for (const UserData& row : rows) {
            if (row.id == id)
                return &row;
        }
        return nullptr;
    }
};

TEST_F(LeaguesCheatsTest, TheFirstFakePlayerTakesThePrefixAndTheOthersAreNumberedFromTheCountOn) {
    struct Case {
        int Count;
        std::vector<std::string> Ids;
    };
    for (const Case& c : std::vector<Case>{{1, {"P"}}, {5, {"P", "P_6", "P_7", "P_8", "P_9"}}, {2, {"P", "P_3"}}})
        EXPECT_EQ(FakePlayers(c.Count)->FakeIds("P"), c.Ids) << c.Count;
}

// The release board is never filled with fake players, however the command is reached; once the client talks to the
// development board, the prefix typed into the name window names five players there, each registered once and then
// saved with a higher score.
TEST_F(LeaguesCheatsTest, FakePlayersGoOnlyToABoardOtherThanTheReleaseOne) {
    ASSERT_EQ(Api()->ApiURL(), Boards().apiBaseURL);
    const Ref<AddFakeLeaguePlayersScoreCheat> locked = FakePlayers(5);
    EXPECT_TRUE(locked->IsLocked());
    locked->Execute();
    RunSeconds(1);
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<InputNameWindow>());
    Await(locked->AddFakePlayersScore("Sneaky"));
    EXPECT_EQ(Await(Api()->Load("Sneaky", Data()->ServerSeasonIdx, Data()->AbGroup)).status, ResponseStatus::UserError);

    ServerCheat(Boards().apiDevURL)->Execute();
    const Ref<AddFakeLeaguePlayersScoreCheat> cheat = FakePlayers(5);
    EXPECT_FALSE(cheat->IsLocked());
    cheat->Execute();
    RunSeconds(1);
    const Ref<InputNameWindow> window = Resolve<WindowManager>()->GetWindow<InputNameWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Input->GetValue(), "FakePlayer");
    window->Input->SetValue("Ghost");
    window->OnDoneButtonClick();
    RunSeconds(3);
    const std::vector<UserData> rows = RoomOf("Ghost");
    std::vector<int> scores;
    for (const std::string& id : {"Ghost", "Ghost_6", "Ghost_7", "Ghost_8", "Ghost_9"}) {
        const UserData* row = Row(rows, id);
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row->nickname, id);
        EXPECT_GE(row->score, AddFakeLeaguePlayersScoreCheat::MinRandomScore) << id;
        EXPECT_LT(row->score, AddFakeLeaguePlayersScoreCheat::MaxRandomScore) << id;
        EXPECT_EQ(row->user_data.hasSubscription, id == std::string("Ghost") || id == std::string("Ghost_8")) << id;
        scores.push_back(row->score);
    }

    // A second run finds them and adds to their scores; a blank prefix is the default one.
    Await(cheat->AddFakePlayersScore("Ghost"));
    const std::vector<UserData> again = RoomOf("Ghost");
    EXPECT_GE(Row(again, "Ghost")->score, scores[0] + AddFakeLeaguePlayersScoreCheat::MinRandomScore);
    Await(FakePlayers(1)->AddFakePlayersScore("  "));
    EXPECT_TRUE(Row(RoomOf("FakePlayer"), "FakePlayer"));
    // The name window takes a prefix of spaces alone, which stands for the default one; only an empty text is refused.
    const Ref<AddFakeLeaguePlayersScoreCheat> spaces = FakePlayers(1);
    spaces->Execute();
    RunSeconds(1);
    const Ref<InputNameWindow> blank = Resolve<WindowManager>()->GetWindow<InputNameWindow>();
    ASSERT_TRUE(blank);
    blank->Input->SetValue("");
    blank->OnDoneButtonClick();
    RunSeconds(1);
    EXPECT_TRUE(Resolve<WindowManager>()->GetWindow<InputNameWindow>());
    const int before = Row(RoomOf("FakePlayer"), "FakePlayer")->score;
    blank->Input->SetValue("   ");
    blank->OnDoneButtonClick();
    RunSeconds(3);
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<InputNameWindow>());
    EXPECT_GE(Row(RoomOf("FakePlayer"), "FakePlayer")->score, before + AddFakeLeaguePlayersScoreCheat::MinRandomScore);

    // Back on the release board: none of them is there, and the command refuses even when run directly.
    ServerCheat("")->Execute();
    EXPECT_EQ(Await(Api()->Load("Ghost", Data()->ServerSeasonIdx, Data()->AbGroup)).status, ResponseStatus::UserError);
    Await(cheat->AddFakePlayersScore("Late"));
    EXPECT_EQ(Await(Api()->Load("Late", Data()->ServerSeasonIdx, Data()->AbGroup)).status, ResponseStatus::UserError);
}

// A server change drops the player's season, even to the same address, and the address lasts until the build's own
// server is chosen again.
TEST_F(LeaguesCheatsTest, ChangingTheServerDropsTheSeasonAndRemembersTheAddress) {
    ASSERT_TRUE(Await(Leagues()->RegisterAsync("Bramble")));
    ASSERT_TRUE(Leagues()->IsRegisteredInSeason());
    ServerCheat(Boards().apiLocalURL)->Execute();
    EXPECT_FALSE(Data()->CurrentSeasonData);
    EXPECT_EQ(Api()->ApiURL(), Boards().apiLocalURL);
    EXPECT_EQ(Resolve<StoredSettings>()->TryGetString(LeaguesAPIForger::LeaguesCheatServerOverrideKey),
              Boards().apiLocalURL);
    // The server takes a report once, whatever board it is sent to, so the registration there is a later one.
    RunSeconds(1);
    ASSERT_TRUE(Await(Leagues()->RegisterAsync("Bramble")));
    ServerCheat(Boards().apiLocalURL)->Execute();
    EXPECT_FALSE(Data()->CurrentSeasonData);

    ServerCheat("")->Execute();
    EXPECT_EQ(Api()->ApiURL(), Boards().apiBaseURL);
    EXPECT_FALSE(Resolve<StoredSettings>()->TryGetString(LeaguesAPIForger::LeaguesCheatServerOverrideKey));
}

TEST_F(LeaguesCheatsTest, FinishingTheLeagueMovesThePlayerByTheMoveButNeverBelowTheLowestLeague) {
    struct Case {
        int League, Move, Promoted;
    };
    // Without a season there is nothing to close.
    RootContainer().Create<FinishCurrentLeagueCheat>(1)->Execute();
    EXPECT_FALSE(Data()->SeasonResultsData);
    for (const Case& c : std::vector<Case>{{0, -1, 0}, {0, 0, 0}, {0, 1, 1}, {2, -1, 1}, {3, 1, 4}}) {
        const auto season = New<SeasonData>();
        season->SeasonIdx = Data()->ServerSeasonIdx;
        season->LeagueIdx = c.League;
        season->RoomIdx = 9007199254740993;
        season->SeasonEndTime = Resolve<ITimeProvider>()->GetUtcTime() + 3600;
        season->LeaderboardPlace = 2;
        Data()->CurrentSeasonData = season;
        Data()->SetCurrentLeagueIdx(c.League);
        RootContainer().Create<FinishCurrentLeagueCheat>(c.Move)->Execute();
        ASSERT_TRUE(Data()->SeasonResultsData) << c.League << " " << c.Move;
        EXPECT_EQ(Data()->SeasonResultsData->PromotedLeagueIdx, c.Promoted) << c.League << " " << c.Move;
    }
}

TEST_F(LeaguesCheatsTest, ResettingForgetsTheLeaguesWholeAndTheTesterRegistersWithItsStatistics) {
    const Ref<SceneObject> node = SceneObject::Create("Tester");
    const Ref<LeaguesAPITester> tester = node->AddComponent<LeaguesAPITester>();
    tester->score = 25;
    tester->ModifyMeta();
    const PlayerMeta& meta = Data()->Meta;
    EXPECT_EQ(std::vector<int>({meta.PicturesCountDiff, meta.IsDonater, meta.TimeDiff, meta.RawScore, meta.RawScoreDiff,
                                meta.BombAll, meta.BucketAll, meta.CatAll, meta.DogAll, meta.BombDiff, meta.BucketDiff,
                                meta.CatDiff, meta.DogDiff}),
              std::vector<int>({1, 1, 999, 25, 25, 1, 1, 1, 1, 1, 1, 1, 1}));
    tester->RegistrationTest();
    RunUntil([] { return Leagues()->IsRegisteredInSeason(); });
    EXPECT_EQ(Data()->PlayerName, "testPlayer");
    EXPECT_EQ(Data()->Meta.RawScore, 50);

    RootContainer().Create<ResetLeaguesDataCheat>()->Execute();
    EXPECT_FALSE(Data()->CurrentSeasonData);
    EXPECT_FALSE(Data()->ParticipatedInLeagues);
    EXPECT_EQ(Data()->PlayerName, "");
}

} // namespace
} // namespace TansyBrook
