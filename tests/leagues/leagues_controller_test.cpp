#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "defs/catalogue/level_def.h"
#include "defs/leagues/leagues_def.h"
#include "leagues/leagues_controller.h"
#include "model/leagues/leagues_data.h"
#include "services/notifications/local_push_service.h"
#include "support/fake_leaderboard.h"
#include "support/model_test.h"
#include "support/pictures.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Counts what is scheduled and cancelled instead of telling the device.
class CountingPushService final : public ILocalPushService {
public:
    // The id handed back is the length of the list after the push, so the first notification is
    // "n1" and the second "n2". Clearing the list starts the numbering again, while the ids given
    // out earlier remain with whoever asked for them.
    std::string ScheduleNotification(std::string title, std::string, std::string channelId, DateTime localTime,
                                     std::optional<std::string> data) override {
        Scheduled.push_back({std::move(title), std::move(channelId), localTime, data.value_or("")});
        return "n" + std::to_string(Scheduled.size());
    }
    void CancelNotification(std::string notificationId) override {
        // A cancel with an empty id leaves no trace, so the list holds just ids that could belong
        // to a notification.
        if (!notificationId.empty())
            Cancelled.push_back(std::move(notificationId));
    }

    struct Notification {
        std::string Title;
        std::string Channel;
        DateTime Time;
        std::string Data;
    };
    std::vector<Notification> Scheduled;
    std::vector<std::string> Cancelled;
};

class LeaguesControllerTest : public ModelTest {
protected:
    // The leaderboard and push service exist by now because member initialisers run before this
    // body. The controller is resolved last, since both bindings must be in the container when it
    // is created.
    LeaguesControllerTest() {
        RootContainer().BindInstance(Server->Client());
        RootContainer().BindInstance(Push).As<ILocalPushService>();
        Data->Def()->Restriction.clear();
        Controller = Resolve<LeaguesController>();
    }

    /// A row of the room; the player's own when the id is theirs.
    static std::string Row(const std::string& id, int score, int league = 0) {
        // Doubled braces are literal ones to fmt: Row("bot", 90) gives
        // {"id":"bot","score":90,"league_id":0,"nickname":"n"}. Nothing is escaped, so an id with
        // a quote in it would break the JSON.
        return fmt::format(R"({{"id":"{}","score":{},"league_id":{},"nickname":"n"}})", id, score, league);
    }
    std::string Own(int score, int league = 0) const { return Row(Controller->UserId(), score, league); }
    /// A season that ends in two days.
    std::string Season(int id) const {
        // The end is counted from the test's clock, so two days, or 172800 seconds, remain at the
        // moment the answer is built.
        return fmt::format(R"({{"id":{},"start_time":"2020-01-06T00:00:00Z","finish_time":"{}"}})", id,
                           (DateTime::FromUnixSeconds(Now()) + TimeSpan::FromDays(2)).ToIso());
    }
    std::string SeasonEnd() const { return (DateTime::FromUnixSeconds(Now()) + TimeSpan::FromDays(2)).ToIso(); }
    // The status is the number the server sends: the tests below see 1 read as Loaded, 3 as
    // UserError, 4 as SeasonClosed and 7 as Deleted. The room id is 2^53 + 1, which a double
    // cannot hold; passed through one it would become 9007199254740992 and the room checks would
    // fail.
    std::string Answer(int status, const std::vector<std::string>& rows, int league = 1, int seasonId = 7) const {
        return fmt::format(R"({{"status":{},"league_id":{},"room_id":9007199254740993,"season_end":"{}",)"
                           R"("users":[{}],"season":{}}})",
                           status, league, SeasonEnd(), fmt::join(rows, ","), Season(seasonId));
    }

    // Registers with spaces around the name, which are expected to be trimmed, and then clears the
    // records so that request 0 is the first one the test itself causes. The cancelled ids are not
    // cleared. A failed ASSERT here leaves this helper but not the test that called it.
    void Register() {
        Server->Queue("/registration", Answer(0, {Row("bot", 90), Own(40)}));
        ASSERT_TRUE(Await(Controller->RegisterAsync(" Hedge Hog ")));
        Server->Requests.clear();
        Push->Scheduled.clear();
        TakeSentEvents();
    }

    /// The server spends every report it reads, whatever it answers: one sent after it must be another, signed anew.
    void ExpectANewReport(size_t first, size_t again) const {
        // The report travels as JSON text inside the "meta" field, hence the second parse. Since
        // at() throws for a request that was not sent, the plain subscripts further down are
        // reached with valid indexes.
        const auto time = [&](size_t request) {
            return Json::Parse(Server->Requests.at(request).Field("meta")).At("Time").AsInt();
        };
        EXPECT_GT(time(again), time(first));
        EXPECT_NE(Server->Requests[again].Field("key"), Server->Requests[first].Field("key"));
    }

    // Changes the player's statistics locally; sending them takes a separate report call.
    void FinishPicture(int segments, bool completed = true) {
        Controller->SaveGameResultsMeta(EndedPicture(segments, completed));
    }

    const Ref<FakeLeaderboard> Server = New<FakeLeaderboard>();
    const Ref<CountingPushService> Push = New<CountingPushService>();
    const Ref<LeaguesData> Data = Resolve<LeaguesData>();
    // Null until the constructor body fills it, unlike the members above.
    Ref<LeaguesController> Controller;
};

TEST_F(LeaguesControllerTest, ARegistrationStoresTheSeasonTheServerGave) {
    // Seeds a score not yet reported: registering clears the difference to 0 but keeps the total
    // of 30.
    Data->Meta.RawScoreDiff = 30;
    Data->Meta.RawScore = 30;
    Register();

    EXPECT_EQ(Data->PlayerName, "Hedge Hog");
    EXPECT_EQ(Data->AbGroup, Data->Def()->DefaultSeasonAbGroup);
    EXPECT_EQ(Data->CurrentLeagueIdx(), 1);
    EXPECT_EQ(Data->CurrentLeagueIcon(), Data->Def()->Leagues[1]->Icon);
    EXPECT_TRUE(Data->ParticipatedInLeagues);
    EXPECT_EQ(Data->ServerSeasonIdx, 7);
    EXPECT_EQ(Data->Meta.RawScoreDiff, 0);
    EXPECT_EQ(Data->Meta.RawScore, 30);
    const Ref<SeasonData> season = Data->CurrentSeasonData;
    ASSERT_TRUE(season);
    EXPECT_EQ(season->SeasonIdx, 7);
    EXPECT_EQ(season->LeagueIdx, 1);
    EXPECT_EQ(season->RoomIdx, 9007199254740993);
    // The bot's 90 points stand before the player's 40, which makes the place 2; places count from
    // 1, and 0 means none.
    EXPECT_EQ(season->LeaderboardPlace, 2);
    EXPECT_EQ(season->Score, 40);
    EXPECT_EQ(season->SeasonEndTime, Now() + 2 * 86400);
    EXPECT_TRUE(Controller->IsRegisteredInSeason());

    // A room that does not list the player gives no place and no score.
    Server->Queue("/registration", Answer(0, {Row("bot", 90)}));
    ASSERT_TRUE(Await(Controller->RegisterAsync("Hedge Hog")));
    EXPECT_EQ(Data->CurrentSeasonData->LeaderboardPlace, 0);
    EXPECT_EQ(Data->CurrentSeasonData->Score, 0);
    // One event for two registrations, because the helper had already taken the first one's.
    EXPECT_THAT(TakeSentValues("Leagues", "status"), ElementsAre("EnterLeague"));
}

TEST_F(LeaguesControllerTest, TheSeasonsEventNamesItsParametersInOrder) {
    Server->Queue("/registration", Answer(0, {Row("bot", 90), Own(40)}));
    Await(Controller->RegisterAsync("Hedge"));
    EXPECT_THAT(TakeSentEvents("Leagues"),
                ElementsAre("Leagues room=9007199254740993 league=Clover time_remain=172800 place=2 score=40 "
                            "status=EnterLeague"));
    // Leaving ends the season, so its event carries 0 for room, time, place and score. Taking the
    // events above emptied the list, which is why this one stands alone.
    Server->Queue("/delete", R"({"status":7})");
    Await(Controller->DeleteAsync());
    EXPECT_THAT(TakeSentEvents("Leagues"),
                ElementsAre("Leagues room=0 league=Sprout time_remain=0 place=0 score=0 status=ExitLeagues"));
}

TEST_F(LeaguesControllerTest, AWrongSeasonLoadsTheConfigurationAndRegistersAgainOnce) {
    Server->Queue("/registration", Answer(6, {}));
    Server->Queue("/config", R"({"status":1,"raw_score_ratio":1,"season":{"id":8}})");
    // The answer names season 8, the one the configuration has just given, and the repeated
    // request must carry that number too.
    Server->Queue("/registration", Answer(0, {Own(5)}, 0, 8));
    ASSERT_TRUE(Await(Controller->RegisterAsync("Hedge")));
    EXPECT_THAT(Server->EndPoints(), ElementsAre("/registration", "/config", "/registration"));
    EXPECT_EQ(Server->Requests[2].Field("season_id"), "8");
    // Request 1 is the configuration, so the two registrations to compare are 0 and 2.
    ExpectANewReport(0, 2);
    EXPECT_EQ(Data->CurrentSeasonData->SeasonIdx, 8);

    Server->Requests.clear();
    Server->Queue("/registration", Answer(6, {}));
    Server->Queue("/config", R"({"status":1,"raw_score_ratio":1,"season":{"id":9}})");
    // A second refusal ends the attempt: no further configuration or registration follows, which
    // keeps a server that refuses again and again from causing an endless loop.
    Server->Queue("/registration", Answer(6, {}));
    EXPECT_FALSE(Await(Controller->RegisterAsync("Hedge")));
    EXPECT_THAT(Server->EndPoints(), ElementsAre("/registration", "/config", "/registration"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Wrong season")));
}

TEST_F(LeaguesControllerTest, AClosedSeasonMovesThePlayerToTheLeagueOfTheirRow) {
    struct Case {
        const char* Name;
        bool OwnRow;
        int ExpectedLeague;
        int ExpectedPlace;
    };
    // The answer itself says league 1 while the rows say 2, so a result of 2 must come from the
    // player's row. Without that row the league stays 1, and the place can only be the 2 stored at
    // registration, as the answer lists just the bot.
    for (const Case& each : {Case{"with the player's row", true, 2, 2}, Case{"without it", false, 1, 2}}) {
        SCOPED_TRACE(each.Name);
        Register();
        // Lowered in both passes so that even staying in league 1 exceeds the highest league
        // reached; otherwise no new league would count as unlocked.
        Data->MaxLeagueIdx = 0;
        // Points still unreported when the season closes are dropped with the rest of the
        // statistics.
        Data->Meta.RawScoreDiff = 12;
        const std::vector<std::string> rows =
            each.OwnRow ? std::vector<std::string>{Row("bot", 90, 2), Own(55, 2)} : std::vector{Row("bot", 90, 2)};
        Server->Queue("/save", Answer(4, rows));
        const std::optional<SaveResponse> answer = Await(Controller->ReportGameResultsAsync());
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, ResponseStatus::SeasonClosed);

        EXPECT_EQ(Data->CurrentLeagueIdx(), each.ExpectedLeague);
        EXPECT_EQ(Data->MaxLeagueIdx, each.ExpectedLeague);
        EXPECT_FALSE(Data->CurrentSeasonData);
        EXPECT_EQ(Data->Meta, PlayerMeta::Empty);
        const Ref<SeasonResultsData> results = Data->SeasonResultsData;
        ASSERT_TRUE(results);
        EXPECT_EQ(results->SeasonStartLeagueIdx, 1);
        EXPECT_EQ(results->PromotedLeagueIdx, each.ExpectedLeague);
        EXPECT_EQ(results->Place, each.ExpectedPlace);
        EXPECT_EQ(results->RoomIdx, 9007199254740993);
        EXPECT_TRUE(results->IsNewLeagueUnlocked);
        // The configuration is asked for anew.
        EXPECT_THAT(Server->EndPoints(), ElementsAre("/save", "/config"));
        EXPECT_THAT(TakeSentValues("Leagues", "status"), ElementsAre("EndLeague"));
        // No answer was queued for the configuration request, so it fails and logs; the errors are
        // taken before the next pass.
        TakeErrors();
    }
}

TEST_F(LeaguesControllerTest, ASavedReportTakesThePlaceAndScoreAndKeepsWhatWasPaintedMeanwhile) {
    Register();
    FinishPicture(20);
    // The answer names league 3, unlike the season's 1, to show that a save leaves the league
    // alone.
    Server->Queue("/save", Answer(2, {Own(60), Row("bot", 50)}, 3));
    // The delay has to be set before the report is sent, or the answer could arrive before the
    // second picture is finished.
    Server->Latency = 0.5;
    const Task<std::optional<SaveResponse>> report = Controller->ReportGameResultsAsync();
    // A picture finished while the report is on its way is reported next time.
    FinishPicture(10);
    const std::optional<SaveResponse> answer = Await(report);
    ASSERT_TRUE(answer);
    // The report carried 20 of the 30 points, and the answer takes off those 20 rather than
    // setting the difference to 0. The picture count goes the same way, from 2 to 1.
    EXPECT_EQ(Data->Meta.RawScoreDiff, 10);
    EXPECT_EQ(Data->Meta.PicturesCountDiff, 1);
    EXPECT_EQ(Data->Meta.Score, 60);
    EXPECT_EQ(Data->CurrentSeasonData->LeaderboardPlace, 1);
    EXPECT_EQ(Data->CurrentSeasonData->Score, 60);
    // A save does not change the league of the season.
    EXPECT_EQ(Data->CurrentSeasonData->LeagueIdx, 1);
    EXPECT_THAT(TakeSentValues("Leagues", "status"), ElementsAre("UpdateLeague"));
    ASSERT_EQ(Push->Scheduled.size(), 2u);

    const FakeLeaderboard::Sent& sent = Server->Requests.at(0);
    EXPECT_EQ(sent.Field("room_id"), "9007199254740993");
    EXPECT_EQ(sent.Field("nickname"), "Hedge Hog");
    EXPECT_EQ(sent.Field("season_id"), "7");
    EXPECT_EQ(sent.Field("ab_group"), Data->AbGroup);
    // The comma after 20 keeps a longer number such as 200 from matching.
    EXPECT_THAT(sent.Field("meta"), HasSubstr(R"("RawScoreDiff":20,)"));
}

TEST_F(LeaguesControllerTest, AReportThatMeetsAnUnknownPlayerRegistersAgainUnderTheStoredName) {
    Register();
    Server->Queue("/save", Answer(3, {}));
    Server->Queue("/config", R"({"status":1,"raw_score_ratio":1,"season":{"id":7}})");
    Server->Queue("/registration", Answer(0, {Own(0)}));
    const std::optional<SaveResponse> answer = Await(Controller->ReportGameResultsAsync());
    ASSERT_TRUE(answer);
    // The caller gets the answer to the save, even though the registration that followed it
    // succeeded.
    EXPECT_EQ(answer->status, ResponseStatus::UserError);
    EXPECT_THAT(Server->EndPoints(), ElementsAre("/save", "/config", "/registration"));
    EXPECT_EQ(Server->Requests[2].Field("nickname"), "Hedge Hog");
    ExpectANewReport(0, 2);
}

TEST_F(LeaguesControllerTest, ALoadWithoutThePlayersRowAsksOnceMoreWithoutTheRoom) {
    Register();
    Server->Queue("/load", Answer(1, {Row("bot", 90)}));
    // The second answer lists the player, so the search ends there and its place and score are the
    // ones stored.
    Server->Queue("/load", Answer(1, {Row("bot", 90), Own(33)}));
    const LoadResponse answer = Await(Controller->LoadAsync());
    EXPECT_EQ(answer.status, ResponseStatus::Loaded);
    ASSERT_EQ(Server->Requests.size(), 2u);
    EXPECT_EQ(Server->Requests[0].Field("room_id"), "9007199254740993");
    EXPECT_EQ(Server->Requests[1].Field("room_id"), "<none>");
    EXPECT_EQ(Data->CurrentSeasonData->LeaderboardPlace, 2);
    EXPECT_EQ(Data->CurrentSeasonData->Score, 33);

    // A room the server no longer knows leaves the player without a season.
    Server->Queue("/load", Answer(3, {}));
    EXPECT_EQ(Await(Controller->LoadAsync()).status, ResponseStatus::UserError);
    EXPECT_FALSE(Data->CurrentSeasonData);
    // And then there is nothing to load.
    const LoadResponse none = Await(Controller->LoadAsync());
    EXPECT_EQ(none.status, ResponseStatus::Error);
    EXPECT_EQ(none.message, "Empty current season data");
    TakeErrors();
}

TEST_F(LeaguesControllerTest, LeavingKeepsTheParticipationAndForgetsTheRest) {
    Register();
    FinishPicture(10);
    Data->SeasonResultsData = New<SeasonResultsData>();
    Server->Queue("/delete", R"({"status":7})");
    EXPECT_EQ(Await(Controller->DeleteAsync()).status, ResponseStatus::Deleted);
    EXPECT_TRUE(Data->ParticipatedInLeagues);
    EXPECT_EQ(Data->PlayerName, "");
    EXPECT_EQ(Data->AbGroup, "");
    EXPECT_FALSE(Data->CurrentSeasonData);
    EXPECT_FALSE(Data->SeasonResultsData);
    EXPECT_EQ(Data->Meta, PlayerMeta::Empty);
    // Leaving cancels both notifications by the ids the counting service gave out.
    EXPECT_THAT(Push->Cancelled, ElementsAre("n1", "n2"));
    EXPECT_THAT(TakeSentValues("Leagues", "status"), ElementsAre("ExitLeagues"));

    // A failed send is an answer of its own.
    const DeleteResponse failed = Await(Controller->DeleteAsync());
    EXPECT_EQ(failed.status, ResponseStatus::Error);
    EXPECT_THAT(failed.message, HasSubstr("Empty response on delete user data"));
    TakeErrors();
}

TEST_F(LeaguesControllerTest, TheConfigurationKeepsTheRatioInUseWhenItSendsNoneThatCanBeOne) {
    Data->RawScoreRatio = 0.5f;
    // Zero, a negative number and a missing member all leave 0.5 in place, while the zones and
    // season of the same answer are still taken. A ratio of 0 would make pictures worth nothing.
    for (const char* ratio : {R"("raw_score_ratio":0,)", R"("raw_score_ratio":-2,)", ""}) {
        Server->Queue("/config", fmt::format(R"({{"status":1,{}"promotion_zone_index":[3,2],)"
                                             R"("demotion_zone_index":[9,8],"season":{{"id":5}}}})",
                                             ratio));
        Await(Controller->UpdateConfigAsync());
        EXPECT_EQ(Data->RawScoreRatio, 0.5f) << ratio;
    }
    EXPECT_THAT(Data->PromotionZones, ElementsAre(3, 2));
    EXPECT_THAT(Data->DemotionZones, ElementsAre(9, 8));
    EXPECT_EQ(Data->ServerSeasonIdx, 5);
    Server->Queue("/config", R"({"status":1,"raw_score_ratio":2})");
    Await(Controller->UpdateConfigAsync());
    EXPECT_EQ(Data->RawScoreRatio, 2.0f);
    // A failure changes nothing and does not reach the caller.
    Await(Controller->UpdateConfigAsync());
    EXPECT_EQ(Data->RawScoreRatio, 2.0f);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LeaguesControllerTest, APictureAddsItsScoreInThirtyTwoBitFloats) {
    struct Case {
        float Ratio;
        int Segments;
        bool Completed;
        int Raw;
        int Score;
    };
    // The raw score follows from the whole points: 101 segments at 0.5 give 50 points, and 50 /
    // 0.5 is 100, not 101. At 0.3f, 10 segments give 3 points, and 3 / 0.3f rounds to 10 as a
    // float; worked out in double it falls just short of 10 and would be cut to 9.
    for (const Case& each : {Case{1, 37, true, 37, 37}, Case{0.5f, 101, true, 100, 50}, Case{0.5f, 101, false, 0, 0},
                             Case{0.3f, 10, true, 10, 3}}) {
        SCOPED_TRACE(each.Segments);
        // Statistics add up from picture to picture, and a finished one opens the leaderboard, so
        // both are reset before the next case.
        Data->Meta = PlayerMeta::Empty;
        Data->SetIsLeaderboardAvailable(false);
        Data->RawScoreRatio = each.Ratio;
        FinishPicture(each.Segments, each.Completed);
        EXPECT_EQ(Data->Meta.RawScore, each.Raw);
        EXPECT_EQ(Data->Meta.RawScoreDiff, each.Raw);
        EXPECT_EQ(Data->Meta.Score, each.Score);
        EXPECT_EQ(Data->Meta.PicturesCountDiff, each.Completed ? 1 : 0);
        EXPECT_EQ(Data->IsLeaderboardAvailable(), each.Completed);
    }
    const auto level = New<LevelData>(0, New<LevelDef>(), TestPictures::File({2, 2}));
    level->Def->SegmentsCount = 101;
    // The ratio is still the 0.3 of the last case: 101 segments make 30.3, cut to 30.
    EXPECT_EQ(Controller->CalculateLevelScoreReward(level)->Amount(), 30);
    // A missing level still gives a reward object, with amount 0, so callers can read it without a
    // null check.
    EXPECT_EQ(Controller->CalculateLevelScoreReward(nullptr)->Amount(), 0);
    EXPECT_EQ(Controller->CalculateLevelScoreReward(level)->Tags, std::vector<std::string>{"Core"});
}

} // namespace
} // namespace TansyBrook
