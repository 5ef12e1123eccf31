// The league controller against the leaderboard server the game runs itself.
#include <gmock/gmock.h>

#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "core/time/time_provider.h"
#include "defs/catalogue/level_def.h"
#include "defs/leagues/leagues_def.h"
#include "leagues/leagues_controller.h"
#include "model/leagues/leagues_data.h"
#include "persistence/game_state_controller.h"
#include "runtime/data/files.h"
#include "support/fake_leaderboard.h"
#include "support/launched_game_test.h"
#include "support/pictures.h"

namespace TansyBrook {
namespace {

class LeaguesServerTest : public LaunchedGameTest {
protected:
    LeaguesServerTest() {
        // Open from the first picture on.
        Json leagues = Json::Parse(ReadFile(ProjectFolder() / "content/Defs/Leagues.json"));
        leagues.Set("Restriction", Json::Array());
        WriteContent("Defs/Leagues.json", leagues.Dump());
        LaunchToTheCottage();
    }

    static void FinishPicture(int segments) {
        Resolve<LeaguesController>()->SaveGameResultsMeta(EndedPicture(segments));
    }
};

TEST_F(LeaguesServerTest, ASignedRegistrationAndReportReachTheRoom) {
    const Ref<LeaguesController> leagues = Resolve<LeaguesController>();
    const Ref<LeaguesData> data = Resolve<LeaguesData>();
    ASSERT_FALSE(leagues->UserId().empty());
    // The start has asked for the configuration already.
    EXPECT_EQ(data->PromotionZones.size(), data->Def()->Leagues.size());
    Await(leagues->UpdateConfigAsync());
    EXPECT_EQ(data->PromotionZones.size(), data->Def()->Leagues.size());

    FinishPicture(40);
    const std::optional<RegistrationResponse> registered = Await(leagues->RegisterAsync("Hedge"));
    ASSERT_TRUE(registered);
    ASSERT_EQ(registered->status, ResponseStatus::Registered) << registered->message;
    EXPECT_EQ(data->CurrentLeagueIdx(), 0);
    EXPECT_GT(data->CurrentSeasonData->RoomIdx, int64_t{1} << 53);
    EXPECT_GT(data->CurrentSeasonData->LeaderboardPlace, 0);
    EXPECT_EQ(data->CurrentSeasonData->Score, 40);
    EXPECT_EQ(data->Meta.RawScoreDiff, 0);

    // A picture takes longer than the second by which the server tells a later report from a replayed one.
    RunSeconds(1);
    FinishPicture(25);
    const std::optional<SaveResponse> saved = Await(leagues->ReportGameResultsAsync());
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->status, ResponseStatus::Saved) << saved->message;
    EXPECT_EQ(data->CurrentSeasonData->Score, 65);
    EXPECT_GT(data->CurrentSeasonData->SeasonEndTime, Resolve<ITimeProvider>()->GetUtcTime());

    const LoadResponse loaded = Await(leagues->LoadAsync());
    ASSERT_EQ(loaded.status, ResponseStatus::Loaded) << loaded.message;
    ASSERT_TRUE(loaded.users);
    EXPECT_EQ(loaded.users->at(data->CurrentSeasonData->LeaderboardPlace - 1).nickname, "Hedge");

    EXPECT_EQ(Await(leagues->DeleteAsync()).status, ResponseStatus::Deleted);
}

TEST_F(LeaguesServerTest, AReportTheServerAnsweredWithoutTakingItIsFollowedByANewOneThatItTakes) {
    const Ref<LeaguesController> leagues = Resolve<LeaguesController>();
    const Ref<LeaguesData> data = Resolve<LeaguesData>();
    const Ref<ITimeProvider> clock = Resolve<ITimeProvider>();
    FinishPicture(40);
    // At the start of a second, so that the answer and the game's next report come within it.
    const int second = clock->GetUtcTime();
    RunUntil([&] { return clock->GetUtcTime() != second; });
    data->ServerSeasonIdx += 3;
    const std::optional<RegistrationResponse> registered = Await(leagues->RegisterAsync("Hedge"));
    ASSERT_TRUE(registered);
    ASSERT_EQ(registered->status, ResponseStatus::Registered) << "after the wrong season: " << registered->message;
    const int64_t room = data->CurrentSeasonData->RoomIdx;

    RunSeconds(1);
    FinishPicture(25);
    const int next = clock->GetUtcTime();
    RunUntil([&] { return clock->GetUtcTime() != next; });
    data->CurrentSeasonData->RoomIdx = room + 1000;
    const std::optional<SaveResponse> lost = Await(leagues->ReportGameResultsAsync());
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->status, ResponseStatus::UserError) << "a room that does not hold the player";
    EXPECT_EQ(data->CurrentSeasonData->RoomIdx, room) << "registered again, into the room it has";
    EXPECT_EQ(data->CurrentSeasonData->Score, 65);
}

TEST_F(LeaguesServerTest, AReportThatAKillKeptFromTheServerGoesWithTheNextStart) {
    FinishPicture(40);
    ASSERT_TRUE(Await(Resolve<LeaguesController>()->RegisterAsync("Hedge")));
    RunSeconds(1);
    FinishPicture(25);
    Resolve<IGameStateController>()->Save(true, "test");
    // The save's upload ends before the game goes: one cut off after the save server took it would leave the next
    // start asking which copy to keep, which is another matter than the report kept from the leaderboard.
    Await(Resolve<IGameStateController>()->Await());
    Restart();
    SceneObject::Create("Application")->AddComponent<Application>();
    Tap<LaunchScreen>("Start");
    WaitForTheCottage();

    const Ref<LeaguesData> data = Resolve<LeaguesData>();
    EXPECT_EQ(data->Meta.RawScoreDiff, 0);
    ASSERT_TRUE(data->CurrentSeasonData);
    EXPECT_EQ(data->CurrentSeasonData->Score, 65);
    EXPECT_EQ(data->PlayerName, "Hedge");
}

} // namespace
} // namespace TansyBrook
