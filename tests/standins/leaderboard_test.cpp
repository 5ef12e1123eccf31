#include <gmock/gmock.h>

#include <chrono>

#include <fmt/format.h>

#include "engine/net/http.h"
#include "runtime/data/database.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/text/encoding.h"
#include "standins/leaderboard/leaderboard_listener.h"
#include "standins/leaderboard/leaderboard_server.h"
#include "standins/server/local_server.h"
#include "support/raw_http_client.h"
#include "support/services_test.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;

// The order is part of the protocol: the values are compared with the number in an answer's
// `status`, from Registered as 0 over SeasonClosed as 4 to Deleted as 7. The enum is unscoped so
// that it compares with an int directly.
enum Status { Registered, Loaded, Saved, UserError, SeasonClosed, Error, WrongSeason, Deleted };

// Twenty characters, the length that LeaderboardSettings::Of demands of a configured key.
constexpr std::string_view Key = "K3yOfTwentyLetters20";
// The dots matter: a report's signed text also separates its parts by dots, which
// ASeenReportServesNoOtherRequestPlayerOrBoard plays on.
constexpr std::string_view Bundle = "com.example.game";
// Room ids lie above 2^53, where a double no longer holds every whole number. An id that passed
// through a double could come back changed, so the tests read it with AsInt64.
constexpr int64_t RoomIdsFrom = int64_t{1} << 53;

/// A board of three leagues, rooms of five and seasons of ten minutes; its clock is the test's.
class LeaderboardTest : public testing::Test {
protected:
    LeaderboardTest() { Start(); }

    // Opens a server on the same file each time, so a reset followed by Start stands for a
    // restart. The reset has to come first: the assignment below builds the new server before it
    // destroys the old one, and both would have the file open.
    void Start() {
        LeaderboardSettings settings;
        settings.Database = Folder / "leaderboard.db";
        settings.Key = Key;
        settings.SeasonStart = DateTime(2026, 1, 1);
        settings.SeasonSeconds = 600;
        settings.RoomSize = 5;
        // A raw score of 10 counts as 5 points, which is the rate behind the scores expected
        // below.
        settings.RawScoreRatio = 0.5f;
        // One number for each league, from league 0 up: the last place that is promoted. In
        // leagues 0 and 1 the first two places go up, and in league 2 none.
        settings.PromotionZones = {2, 2, 0};
        // The last place that is not demoted. In a room of five, league 0 with its 5 demotes
        // nobody, while league 1 with its 4 demotes place 5.
        settings.DemotionZones = {5, 4, 3};
        settings.MaxRequestBytes = 4096;
        // Short enough for a test to sit through, and the 50 ms that the test of the broken server
        // measures.
        settings.HangSeconds = 0.05;
        Server = std::make_unique<LeaderboardServer>(settings);
    }

    /// The season running at Now.
    int Season() const { return static_cast<int>((Now - DateTime(2026, 1, 1)).TotalSeconds() / 600); }

    // Fills in both the encoded body and the parsed fields, since no HTTP layer stands between the
    // test and the server here.
    HttpResponse Post(std::string_view endpoint, FormFields fields, std::string_view board = "/leagues") {
        ServerRequest request{.Method = HttpMethod::Post, .Path = std::string(board) + std::string(endpoint)};
        // Encoded before the next line moves the fields away.
        request.Body = EncodeForm(fields);
        request.Fields = std::move(fields);
        // The server learns the time from the request, so a change of Now is felt at the next one.
        request.Now = Now;
        return Server->Answer(request);
    }

    // For answers of the protocol itself: UserError, SeasonClosed and WrongSeason also come with
    // HTTP 200 and a status in the body. Tests that expect 400, 403, 404 or 409 call Post instead.
    Json Answer(std::string_view endpoint, FormFields fields, std::string_view board = "/leagues") {
        const HttpResponse response = Post(endpoint, std::move(fields), board);
        EXPECT_EQ(response.Status, 200) << response.Body;
        return Json::Parse(response.Body);
    }

    // `Score` stays 0 and the raw score is also its own difference. Every other number is repeated
    // in the text that Signature signs, apart from GoldAmount and UseCheats, so a change here
    // needs the same change there. The doubled braces are how fmt writes a single one.
    static std::string Meta(int rawScore, int time = 1000) {
        return fmt::format(R"({{"Score":0,"RawScore":{0},"RawScoreDiff":{0},"TimeDiff":-5,"IsDonater":1,"CatDiff":1,)"
                           R"("CatAll":3,"DogDiff":0,"DogAll":2,"BombDiff":0,"BombAll":2,"BucketDiff":0,"BucketAll":5,)"
                           R"("PicturesCountDiff":1,"Time":{1},"GoldAmount":7,"UseCheats":0}})",
                           rawScore, time);
    }

    // For p1 with 10 raw points at time 1000 the text is
    // `p1.com.example.game.0.10.10.-5.1/3.0/2.0/2.0/5.1.1.1000`: player, bundle, score, raw score,
    // its difference, time difference, the four pairs of difference and total, IsDonater,
    // PicturesCountDiff and time. The nickname, season, room and user data are not in it, so a
    // test can change them and the signature still fits.
    static std::string Signature(const std::string& player, int rawScore, std::string_view key = Key, int time = 1000) {
        return ToBase64(HmacSha1(
            key, fmt::format("{}.{}.0.{}.{}.-5.1/3.0/2.0/2.0/5.1.1.{}", player, Bundle, rawScore, rawScore, time)));
    }

    /// The game's clock, a second on for each signed request.
    static int Tick() {
        // Static, so the count goes on from one test to the next in the same process and starts
        // with 1001. Tests that need exact times call SignedAt or DeletionAt with numbers of their
        // own.
        static int time = 1000;
        return ++time;
    }

    /// A report as the game signs it, each later than the one before, as the game's clock goes on.
    static FormFields Signed(const std::string& player, int rawScore, int season, std::optional<int64_t> room = {}) {
        return SignedAt(Tick(), player, rawScore, season, room);
    }

    static FormFields SignedAt(int time, const std::string& player, int rawScore, int season,
                               std::optional<int64_t> room = {}) {
        // Tests replace some fields by their index, so the order counts. Without a room the
        // nickname is at 2, the meta at 4 and the key at 6; a room is put in at 2 and moves each
        // of these on by one, which makes the key number 7.
        FormFields fields{{"id", player}, {"bundle_id", std::string(Bundle)}};
        if (room)
            fields.emplace_back("room_id", std::to_string(*room));
        // The spaces around the nickname are there to be trimmed: the answers are expected to hold
        // `Name of p1`.
        fields.insert(fields.end(), {{"nickname", " Name of " + player + " "},
                                     {"season_id", std::to_string(season)},
                                     {"meta", Meta(rawScore, time)},
                                     {"user_data", R"({"hasSubscription":true})"},
                                     {"key", Signature(player, rawScore, Key, time)},
                                     {"app_version", "1.0"}});
        return fields;
    }

    /// A deletion as the game signs it for the board it sends it to.
    static FormFields DeletionAt(int time, const std::string& player, std::string_view board = "/leagues",
                                 std::optional<std::string_view> key = Key) {
        // The order is used by index here as well: id 0, bundle 1, time 3, and the key last.
        FormFields fields{
            {"id", player}, {"bundle_id", std::string(Bundle)}, {"app_version", "1.0"}, {"time", std::to_string(time)}};
        // With no key the field is absent, not empty. Otherwise the signed text is made of lines,
        // such as `delete`, `/leagues`, `p1`, `com.example.game` and `5001`. It names the board,
        // which a report's text does not, and its first word keeps it apart from any report.
        if (key) {
            fields.emplace_back(
                "key", ToBase64(HmacSha1(*key, fmt::format("delete\n{}\n{}\n{}\n{}", board, player, Bundle, time))));
        }
        return fields;
    }

    // The next tick is later than every report signed through Tick so far, as a deletion must not
    // be older than the player's last report.
    static FormFields Deletion(const std::string& player) { return DeletionAt(Tick(), player); }

    // Uses the season running at Now, so a test that has moved the clock registers into the new
    // one. The status is left for the caller to check.
    Json Register(const std::string& player, int rawScore) {
        return Answer("/registration", Signed(player, rawScore, Season()));
    }

    Json Save(const std::string& player, int64_t room, int rawScore) {
        return Answer("/save", Signed(player, rawScore, Season(), room));
    }

    // A load carries no signature, and its season field is spelled `seasonId`, unlike the
    // `season_id` of a report. The default season 0 is what a fresh launch sends; the server then
    // judges by the room.
    Json Load(const std::string& player, std::optional<int64_t> room, int season = 0) {
        FormFields fields{{"id", player}, {"bundle_id", std::string(Bundle)}, {"seasonId", std::to_string(season)}};
        if (room)
            fields.emplace_back("room_id", std::to_string(*room));
        fields.emplace_back("app_version", "1.0");
        return Answer("/load", fields);
    }

    // The reference points into `answer`, so a caller that keeps it must keep the answer in a
    // variable. A missing player throws, which fails the test with the name instead of reading a
    // wrong row.
    static const Json& Row(const Json& answer, std::string_view player) {
        for (const Json& row : answer.At("users").AsArray()) {
            if (row.At("id").AsText() == player)
                return row;
        }
        throw std::out_of_range(std::string(player) + " is not among the rows");
    }

    // Places count from 1 in the order of the rows, which leaves 0 to say that the player is not
    // in the room.
    static int Place(const Json& answer, std::string_view player) {
        const Json::Items& rows = answer.At("users").AsArray();
        for (size_t index = 0; index < rows.size(); ++index) {
            if (rows[index].At("id").AsText() == player)
                return static_cast<int>(index) + 1;
        }
        return 0;
    }

    // Declared before Server and so destroyed after it: the server closes its file before the
    // folder goes.
    const TempFolder Folder;
    // 6060 seconds after the start of the first season: 6060 / 600 gives season 10, one minute in,
    // with nine minutes left before it closes.
    DateTime Now = DateTime(2026, 1, 1).AddSeconds(10 * 600 + 60);
    std::unique_ptr<LeaderboardServer> Server;
};

TEST_F(LeaderboardTest, EveryEndPointAnswersWithItsStatusAndMembers) {
    // Without `ab_group` the answer has one number for each zone, the first of each list: 2 and 5.
    // Season 10 begins 10 × 600 seconds after midnight UTC, at 01:40, written here as 04:40 with
    // the offset +03:00.
    const Json old = Answer("/config", {{"bundle_id", "b"}, {"id", "p1"}, {"app_version", "1.0"}});
    EXPECT_EQ(old.Dump(), R"({"status":1,"message":"","raw_score_ratio":0.5,"promotion_zone_index":2,)"
                          R"("demotion_zone_index":5,"season":{"id":10,"start_time":"2026-01-01T04:40:00+03:00",)"
                          R"("finish_time":"2026-01-01T04:50:00+03:00"}})")
        << "without a group, the older answer of one zone each";
    // With a group the answer holds the whole lists, one zone for each league.
    const Json grouped =
        Answer("/config", {{"bundle_id", "b"}, {"id", "p1"}, {"app_version", "1.0"}, {"ab_group", "B"}});
    EXPECT_EQ(grouped.At("promotion_zone_index").Dump(), "[2,2,0]");
    EXPECT_EQ(grouped.At("demotion_zone_index").Dump(), "[5,4,3]");

    const Json joined = Register("p1", 101);
    EXPECT_EQ(joined.At("status").AsInt(), Registered);
    EXPECT_EQ(joined.At("league_id").AsInt(), 0);
    const int64_t room = joined.At("room_id").AsInt64();
    EXPECT_GT(room, RoomIdsFrom);
    EXPECT_EQ(joined.At("season").At("id").AsInt(), 10);
    EXPECT_EQ(joined.At("users").AsArray().size(), 5u) << "the player and four bots";
    const Json& own = Row(joined, "p1");
    // 101 × 0.5 is 50.5 and the half point is lost, just as the 301 saved below counts 150.
    EXPECT_EQ(own.At("score").AsInt(), 50) << "101 raw points at 0.5 in 32-bit floats";
    EXPECT_EQ(own.At("nickname").AsText(), "Name of p1");
    EXPECT_EQ(own.At("room_id").AsInt64(), room);
    EXPECT_TRUE(own.At("user_data").At("hasSubscription").AsBool());
    // Only their presence is checked, not their values.
    for (const char* member : {"league_id", "updated", "updated_ms", "global_score"})
        EXPECT_TRUE(own.Find(member)) << member;

    const Json saved = Save("p1", room, 301);
    EXPECT_EQ(saved.At("status").AsInt(), Saved);
    EXPECT_EQ(saved.At("season_end").AsText(), "2026-01-01T04:50:00+03:00");
    EXPECT_EQ(Row(saved, "p1").At("score").AsInt(), 150);

    EXPECT_EQ(Load("p1", room).At("status").AsInt(), Loaded);
    // A load without a room finds the one that the player is in.
    const Json roomless = Load("p1", std::nullopt);
    EXPECT_EQ(roomless.At("status").AsInt(), Loaded);
    EXPECT_EQ(roomless.At("room_id").AsInt64(), room);
    EXPECT_EQ(roomless.At("users").Dump(), Load("p1", room).At("users").Dump()) << "bots keep their scores";

    // Both refusals come with HTTP 200 and a status, so they go through Save and not through Post.
    EXPECT_EQ(Save("p1", room + 100, 302).At("status").AsInt(), UserError) << "no such room";
    EXPECT_EQ(Save("p2", room, 302).At("status").AsInt(), UserError) << "not in the room";
    EXPECT_EQ(Load("p1", std::nullopt, 10).At("status").AsInt(), Loaded);
    EXPECT_EQ(Answer("/delete", Deletion("p1")).At("status").AsInt(), Deleted);
    EXPECT_EQ(Load("p1", std::nullopt).At("status").AsInt(), UserError) << "left the leagues";
    // p2 never joined, yet a load that names a room shows its rows. This is how the tests look
    // into a room that p1 has left.
    EXPECT_EQ(Place(Load("p2", room), "p1"), 0) << "and left the room to a bot";
    // Post, because Answer would fail on anything but HTTP 200.
    EXPECT_EQ(Post("/ranking", {}).Status, 404);
}

TEST_F(LeaderboardTest, RegisteringAgainKeepsTheRoomAndAFullRoomOpensAnother) {
    const int64_t room = Register("p1", 10).At("room_id").AsInt64();
    // With p1 these make five, the RoomSize. The room was shown with bots in the free places, and
    // each bot gives way to a player who joins.
    for (const char* player : {"p2", "p3", "p4", "p5"})
        EXPECT_EQ(Register(player, 10).At("room_id").AsInt64(), room);
    // A second registration in the same season counts as a new report: the score rises to 20, but
    // the player takes no second place.
    EXPECT_EQ(Register("p1", 40).At("room_id").AsInt64(), room) << "again in the same season";
    EXPECT_EQ(Row(Register("p1", 40), "p1").At("score").AsInt(), 20);
    EXPECT_EQ(Register("p1", 40).At("users").AsArray().size(), 5u) << "players leave no place to bots";

    // The sixth player finds all five places held by players, so a new room is opened.
    const Json next = Register("p6", 10);
    EXPECT_NE(next.At("room_id").AsInt64(), room);
    EXPECT_EQ(Place(next, "p1"), 0) << "another room";

    // Each board is a leaderboard of its own.
    const Json other = Answer("/registration", Signed("p1", 10, Season()), "/leagues-dev");
    // Ids differ between boards too, although the same player registers on both.
    EXPECT_NE(other.At("room_id").AsInt64(), room);
    EXPECT_EQ(
        Answer("/load", {{"id", "p1"}, {"bundle_id", "b"}, {"seasonId", "0"}}, "/leagues-local").At("status").AsInt(),
        UserError);
}

TEST_F(LeaderboardTest, TheSeasonsEndMovesEachRowByTheZonesOfItsRoom) {
    // Far above the bots: p1 and p2 are promoted, p3 stays and the bots below it too (demotion from place 6).
    const int64_t room = Register("p1", 300'000).At("room_id").AsInt64();
    Register("p2", 200'000);
    Register("p3", 100'000);
    // The same room is read before and after the season's end, to show that the leagues change
    // only at the end.
    const Json before = Load("p3", room);
    for (const Json& row : before.At("users").AsArray())
        EXPECT_EQ(row.At("league_id").AsInt(), 0) << "while the season runs";

    // Exactly one season on, which makes it season 11; the room belongs to season 10.
    Now = Now.AddSeconds(600);
    EXPECT_EQ(Answer("/registration", Signed("p1", 1, Season() - 1)).At("status").AsInt(), WrongSeason)
        << "a registration for the season that has closed";
    // The report names the running season 11, but its room has closed, and the room decides.
    const Json closed = Save("p3", room, 100'500);
    EXPECT_EQ(closed.At("status").AsInt(), SeasonClosed);
    EXPECT_EQ(closed.At("league_id").AsInt(), 0) << "p3's own next league";
    std::vector<int> leagues;
    for (const Json& row : closed.At("users").AsArray())
        leagues.push_back(row.At("league_id").AsInt());
    // Rows come in the order of places. Places 1 and 2 lie within the promotion zone 2 and go to
    // league 1; the other three stay, as the demotion zone 5 leaves no place after it.
    EXPECT_THAT(leagues, testing::ElementsAre(1, 1, 0, 0, 0));
    // The 100'000 raw points from before the end stand, not the 100'500 just sent.
    EXPECT_EQ(Row(closed, "p3").At("score").AsInt(), 50'000) << "a report after the end is not counted";
    const Json loaded = Load("p1", room, 0);
    EXPECT_EQ(loaded.At("status").AsInt(), SeasonClosed);
    EXPECT_EQ(loaded.At("league_id").AsInt(), 1);
    // p1 and p3 see the same rows, so the outcome does not depend on who asks or when.
    EXPECT_EQ(loaded.At("users").Dump(), closed.At("users").Dump()) << "the final rows do not change";

    // The next registrations put each player where the closed season sent them.
    const Json promoted = Register("p1", 0);
    EXPECT_EQ(promoted.At("league_id").AsInt(), 1);
    EXPECT_EQ(Load("p1", promoted.At("room_id").AsInt64(), 0).At("status").AsInt(), Loaded)
        << "the season 0 of a fresh launch is judged by the room";
    // p3 came third, outside the promotion zone, and a player without a closed season starts in
    // league 0 as well.
    EXPECT_EQ(Register("p3", 0).At("league_id").AsInt(), 0);
    EXPECT_EQ(Register("newcomer", 0).At("league_id").AsInt(), 0);

    // Last in league 1 under four bots: demoted (league 1 demotes from place 5).
    Now = Now.AddSeconds(600);
    // With no points p1 ends below the four bots. Place 5 is past the demotion zone 4 of league 1,
    // so the way leads back to league 0.
    const Json last = Save("p1", promoted.At("room_id").AsInt64(), 0);
    EXPECT_EQ(last.At("status").AsInt(), SeasonClosed);
    EXPECT_EQ(Place(last, "p1"), 5);
    EXPECT_EQ(last.At("league_id").AsInt(), 0);
    EXPECT_EQ(Register("p1", 0).At("league_id").AsInt(), 0);
}

TEST_F(LeaderboardTest, RefusesAWrongSignatureAndKeepsNothingOfIt) {
    // The signed text of a known value, written out by hand.
    FormFields known = {{"id", "P1"},
                        {"bundle_id", "B"},
                        {"nickname", "Known"},
                        {"season_id", std::to_string(Season())},
                        {"meta", R"({"Score":120,"RawScore":240,"RawScoreDiff":40,"TimeDiff":95,"IsDonater":1,)"
                                 R"("CatDiff":1,"CatAll":3,"DogDiff":0,"DogAll":2,"BombDiff":0,"BombAll":2,)"
                                 R"("BucketDiff":0,"BucketAll":5,"PicturesCountDiff":1,"Time":1000,"GoldAmount":0,)"
                                 R"("UseCheats":0})"},
                        {"user_data", R"({"hasSubscription":false})"},
                        {"key", ToBase64(HmacSha1(Key, "P1.B.120.240.40.95.1/3.0/2.0/2.0/5.1.1.1000"))},
                        {"app_version", "1.0"}};
    // The other reports of this fixture are signed by Signature, which could drift along with the
    // server unnoticed. Here 120, 240, 40 and 95 all differ, so swapping any two of these
    // statistics would break the match.
    EXPECT_EQ(Answer("/registration", known).At("status").AsInt(), Registered);

    FormFields otherKey = Signed("p1", 10, Season());
    // Each of the three spoils a different thing: the key that signs, the statistics and the
    // player. Every form is otherwise complete, so the refusal can only be due to the signature.
    otherKey[6].second = Signature("p1", 10, "AnotherKeyOf20Letter");
    FormFields tampered = Signed("p1", 10, Season());
    tampered[4].second = Meta(10'000);
    FormFields otherPlayer = Signed("p1", 10, Season());
    otherPlayer[0].second = "p2";
    for (const FormFields& fields : {otherKey, tampered, otherPlayer}) {
        const HttpResponse refused = Post("/registration", fields);
        EXPECT_EQ(refused.Status, 403);
        EXPECT_EQ(Json::Parse(refused.Body).At("message").AsText(), "The signature does not match the statistics");
        // A refusal with an HTTP error still carries a status of the protocol in its body, here
        // Error.
        EXPECT_EQ(Json::Parse(refused.Body).At("status").AsInt(), Error);
    }
    const int64_t room = Register("p1", 10).At("room_id").AsInt64();
    FormFields save = Signed("p1", 20, Season(), room);
    // Index 7, since this form has a room. The signature is for 21 raw points and the meta says
    // 20.
    save[7].second = Signature("p1", 21);
    EXPECT_EQ(Post("/save", save).Status, 403);
    // 5 points are the 10 raw points of the registration; the 20 of the refused save would have
    // made 10.
    EXPECT_EQ(Row(Load("p1", room), "p1").At("score").AsInt(), 5) << "the refused report changed nothing";
}

TEST_F(LeaderboardTest, ADeletionMustBeSignedAndAReportNoLaterThanTheLastChangesNothing) {
    const int64_t room = Register("p1", 10).At("room_id").AsInt64();
    // Fixed times start here. 5000 is meant to lie after the tick of the registration, and the
    // refusals below are placed around it.
    const FormFields report = SignedAt(5000, "p1", 600, Season(), room);
    EXPECT_EQ(Answer("/save", report).At("status").AsInt(), Saved);
    // Opens the file a second time beside the running server, to count what has been written and
    // not what an answer says.
    const auto reports = [&] {
        Database database(Folder / "leaderboard.db");
        return database.QueryRow("SELECT COUNT(*) FROM reports")->at(0).AsInt64();
    };
    const int64_t stored = reports();

    // Nickname and user data are changed as well, so that a report stored in part would show in
    // `unchanged`. They are found by name because the room shifts the indexes.
    FormFields older = SignedAt(4999, "p1", 500, Season(), room);
    std::ranges::find(older, "nickname", &FormFields::value_type::first)->second = "Someone else";
    std::ranges::find(older, "user_data", &FormFields::value_type::first)->second = R"({"hasSubscription":false})";
    const struct {
        std::string_view Endpoint;
        FormFields Fields;
        std::string_view Message;
    } refusals[] = {
        {"/save", report, "The report was taken before"},
        {"/save", older, "The report is not later than the last one"},
        {"/registration", SignedAt(5000, "p1", 700, Season()), "The report is not later than the last one"},
    };
    // The same report again is told apart from a merely late one by its message. The third case
    // has the time of the last report, 5000: equal is not later, so it is refused like the 4999 of
    // the second.
    for (const auto& [endpoint, fields, message] : refusals) {
        const HttpResponse refused = Post(endpoint, fields);
        // 409, not 403: the signatures are right, but the reports come too late.
        EXPECT_EQ(refused.Status, 409) << endpoint;
        EXPECT_EQ(Json::Parse(refused.Body).At("message").AsText(), message);
    }
    const auto unchanged = [&] {
        const Json loaded = Load("p1", room);
        const Json& own = Row(loaded, "p1");
        EXPECT_EQ(own.At("score").AsInt(), 300);
        EXPECT_EQ(own.At("nickname").AsText(), "Name of p1");
        EXPECT_TRUE(own.At("user_data").At("hasSubscription").AsBool());
        EXPECT_EQ(reports(), stored) << "no row for a refused report";
    };
    // Run once before the restart and once after it, so the state must be in the file and not only
    // in the server's memory.
    unchanged();
    Server.reset();
    Start();
    unchanged();

    for (const FormFields& deletion :
         {DeletionAt(5001, "p1", "/leagues", std::nullopt), DeletionAt(5001, "p1", "/leagues", "AnotherKeyOf20Letter"),
          DeletionAt(5001, "p2")}) {
        // Whatever player the deletion was signed for, it is sent for p1. For the first two this
        // changes nothing, as they already name p1 and fail for a missing or a wrong key.
        FormFields asP1 = deletion;
        asP1[0].second = "p1";
        const HttpResponse refused = Post("/delete", asP1);
        EXPECT_EQ(refused.Status, 403);
        EXPECT_EQ(Json::Parse(refused.Body).At("message").AsText(), "The signature does not match the deletion");
    }
    EXPECT_GT(Place(Load("p2", room), "p1"), 0) << "the player stays";
    // One second after the last report and with the right key, the same request succeeds.
    EXPECT_EQ(Answer("/delete", DeletionAt(5001, "p1")).At("status").AsInt(), Deleted);
    EXPECT_EQ(Place(Load("p2", room), "p1"), 0);
}

TEST_F(LeaderboardTest, ASeenDeletionServesNoOtherBoardNorAgainOnceThePlayerJoinsAgain) {
    const int64_t room = Answer("/registration", SignedAt(3000, "p1", 10, Season())).At("room_id").AsInt64();
    // The time differs from the first registration on purpose. At 3000 the text and so the
    // signature would be the same, and a signature is taken once for all boards together.
    const int64_t devRoom =
        Answer("/registration", SignedAt(3001, "p1", 10, Season()), "/leagues-dev").At("room_id").AsInt64();
    // Counts the entries of all boards, so a player taken out of any of them would show.
    const auto entries = [&] {
        Database database(Folder / "leaderboard.db");
        return database.QueryRow("SELECT COUNT(*) FROM entries")->at(0).AsInt64();
    };
    // 0 stands for no room, which no real room has, as their ids begin above 2^53.
    const auto roomOf = [&](std::string_view board) {
        const Json loaded = Answer(
            "/load", {{"id", "p1"}, {"bundle_id", std::string(Bundle)}, {"seasonId", "0"}, {"app_version", "1.0"}},
            board);
        return loaded.At("status").AsInt() == Loaded ? loaded.At("room_id").AsInt64() : 0;
    };
    // Checks both the answer and the file: a refusal that still removed an entry would fail on the
    // count.
    const auto refused = [&](const FormFields& deletion, std::string_view board, int status, std::string_view why) {
        const int64_t before = entries();
        const HttpResponse answer = Post("/delete", deletion, board);
        EXPECT_EQ(answer.Status, status) << why;
        EXPECT_EQ(entries(), before) << why;
    };

    // Signed for `/leagues`, the default board. The player is on `/leagues-dev` under the same id
    // and bundle, so the path in the signed text is what keeps it from working there.
    const FormFields seen = DeletionAt(3002, "p1");
    refused(seen, "/leagues-dev", 403, "the board it was not signed for");
    refused(seen, "/leagues-local", 403, "nor the third board");
    EXPECT_EQ(roomOf("/leagues-dev"), devRoom) << "the player stays on the other board, in the same room";
    EXPECT_EQ(roomOf("/leagues"), room);
    // Signed before the player leaves but sent afterwards. Its time equals that of the deletion,
    // which does not count as later.
    const FormFields held = SignedAt(3002, "p1", 99, Season(), room);
    EXPECT_EQ(Answer("/delete", seen).At("status").AsInt(), Deleted);
    EXPECT_EQ(roomOf("/leagues"), 0);
    refused(seen, "/leagues", 409, "taken once");
    EXPECT_EQ(Post("/registration", held).Status, 409) << "a report held back while the player left";
    EXPECT_EQ(roomOf("/leagues"), 0) << "does not bring them back";

    // The player joins again, and leaves again, and joins once more: no deletion seen before takes them out.
    EXPECT_EQ(Answer("/registration", SignedAt(3010, "p1", 20, Season())).At("room_id").AsInt64(), room);
    refused(seen, "/leagues", 409, "sent again once the player joined again");
    // This one was never sent before, so its age alone refuses it: 3009 lies before the report of
    // 3010.
    refused(DeletionAt(3009, "p1"), "/leagues", 409, "earlier than the player's last report");
    EXPECT_EQ(Row(Load("p1", room), "p1").At("score").AsInt(), 10) << "the player stays in the room as they were";
    // The second shared by a deletion and a report is settled in favour of the deletion: at 3010
    // it still follows the report of 3010, while a new report has to wait until 3011.
    const FormFields second = DeletionAt(3010, "p1");
    EXPECT_EQ(Answer("/delete", second).At("status").AsInt(), Deleted) << "in the second of the last report";
    // The player has no entry now, so the time of the last deletion has to be remembered apart
    // from it.
    refused(seen, "/leagues", 409, "older than the last deletion, with no report left to compare");
    EXPECT_EQ(Post("/registration", SignedAt(3010, "p1", 30, Season())).Status, 409)
        << "a report in the second of the deletion came before it";
    EXPECT_EQ(Answer("/registration", SignedAt(3011, "p1", 30, Season())).At("status").AsInt(), Registered);
    // The new report of 3011 makes the deletion of 3010 too old, quite apart from its having been
    // used.
    refused(second, "/leagues", 409, "the second one sent again");
    EXPECT_EQ(roomOf("/leagues"), room);
    EXPECT_EQ(roomOf("/leagues-dev"), devRoom);

    // A field that holds the separator would make the text read two ways; the time is a whole number.
    FormFields broken = DeletionAt(3040, "p1");
    broken[1].second = "com.example\ngame";
    // The changed field no longer fits the signature either. That the answer is 400 and not 403
    // shows that the form is checked first.
    refused(broken, "/leagues", 400, "a line break in the bundle");
    broken = DeletionAt(3040, "p1");
    broken[3].second = "3040\n";
    refused(broken, "/leagues", 400, "a line break after the time");
    broken[3].second = "soon";
    refused(broken, "/leagues", 400, "a time that is no number");
    // Removes the field altogether, which is a different case from a value that is no number.
    std::erase_if(broken, [](const auto& field) { return field.first == "time"; });
    refused(broken, "/leagues", 400, "no time");
    EXPECT_EQ(roomOf("/leagues"), room);
}

TEST_F(LeaderboardTest, ASeenReportServesNoOtherRequestPlayerOrBoard) {
    const FormFields report = SignedAt(2000, "alice", 10, Season());
    const int64_t room = Answer("/registration", report).At("room_id").AsInt64();
    // Takes the form by value, so the original stays as it was signed. Each name must be in the
    // form, as the result of find is written to directly.
    const auto with = [](FormFields fields, std::initializer_list<std::pair<std::string_view, std::string>> changes) {
        for (const auto& [name, value] : changes)
            std::ranges::find(fields, name, &FormFields::value_type::first)->second = value;
        return fields;
    };
    // Index 6 is the key, as this report has no room.
    const std::string& key = report.at(6).second;
    // The report's text is "alice.com.example.game.<statistics>", which reads alike with the dots moved.
    const FormFields deletion{{"id", "alice"},
                              {"bundle_id", fmt::format("{}.0.10.10.-5.1/3.0/2.0/2.0/5.1.1.2000", Bundle)},
                              {"app_version", "1.0"},
                              {"time", "2001"},
                              {"key", key}};
    const struct {
        std::string_view Endpoint;
        FormFields Fields;
        std::string_view Board;
        // 403 where the signature is not accepted for the fields it comes with, 409 where it fits
        // but has been seen. Moving a dot from the bundle to the player, `alice.com` with
        // `example.game`, gives the same text letter by letter, and that must still be refused.
        // The last two change only unsigned fields and the board.
        int Status;
    } forged[] = {
        {"/delete", deletion, "/leagues", 403},
        {"/registration", with(report, {{"id", "alice.com"}, {"bundle_id", "example.game"}, {"nickname", "Mallory"}}),
         "/leagues", 403},
        {"/registration", with(report, {{"nickname", "Mallory"}, {"user_data", R"({"hasSubscription":false})"}}),
         "/leagues-dev", 409},
        {"/registration", with(report, {{"nickname", "Mallory"}}), "/leagues-local", 409},
    };
    for (const auto& [endpoint, fields, board, status] : forged)
        EXPECT_EQ(Post(endpoint, fields, board).Status, status) << board << endpoint;

    const Json loaded = Load("alice", room);
    EXPECT_EQ(Row(loaded, "alice").At("nickname").AsText(), "Name of alice") << "she stays in her room as she was";
    EXPECT_EQ(Load("alice.com", std::nullopt).At("status").AsInt(), UserError) << "no second player";
    for (const std::string_view board : {"/leagues-dev", "/leagues-local"}) {
        const Json elsewhere = Answer(
            "/load", {{"id", "alice"}, {"bundle_id", std::string(Bundle)}, {"seasonId", "0"}, {"app_version", "1.0"}},
            board);
        EXPECT_EQ(elsewhere.At("status").AsInt(), UserError) << board;
    }
    // The one row is the first registration; none of the four copies left a trace.
    EXPECT_EQ(Database(Folder / "leaderboard.db").QueryRow("SELECT COUNT(*) FROM reports")->at(0).AsInt64(), 1);
    // The refusals have not spent anything of the player's own: the next second, 2001, is
    // accepted.
    EXPECT_EQ(Answer("/save", SignedAt(2001, "alice", 20, Season(), room)).At("status").AsInt(), Saved);
}

TEST_F(LeaderboardTest, AReportWhoseSignatureWasCheckedIsSpentWhateverItsAnswer) {
    const auto with = [](FormFields fields, std::initializer_list<std::pair<std::string_view, std::string>> changes) {
        for (const auto& [name, value] : changes)
            std::ranges::find(fields, name, &FormFields::value_type::first)->second = value;
        return fields;
    };
    // Counts the stored reports through a connection of its own, which closes again at the end of
    // the statement.
    const auto taken = [&] {
        return Database(Folder / "leaderboard.db").QueryRow("SELECT COUNT(*) FROM reports")->at(0).AsInt64();
    };
    // Neither the nickname, the subscription, the season nor the board is signed: a copy may change any of them.
    const auto replayed = [&](std::string_view endpoint, const FormFields& fields, std::string_view board,
                              std::string_view after) {
        // The count is taken before and after, so a copy must neither be answered nor be stored a
        // second time.
        const int64_t before = taken();
        const HttpResponse answer = Post(endpoint, fields, board);
        EXPECT_EQ(answer.Status, 409) << after << ": " << answer.Body;
        EXPECT_EQ(taken(), before) << after;
    };
    const std::string mallory = "Mallory", season = std::to_string(Season());

    // Season 9 while season 10 runs. The season is not signed, so the copy with the right season
    // has a fitting signature and would register p1, were the first answer not remembered.
    const FormFields early = SignedAt(100, "p1", 10, Season() - 1);
    EXPECT_EQ(Answer("/registration", early).At("status").AsInt(), WrongSeason);
    replayed("/registration", with(early, {{"season_id", season}}), "/leagues", "WrongSeason");
    // 65 bytes are too long for a nickname, which the protocol answers with UserError and HTTP
    // 200. The copy tries another board with a short name.
    const FormFields longName = with(SignedAt(101, "p1", 10, Season()), {{"nickname", std::string(65, 'n')}});
    EXPECT_EQ(Answer("/registration", longName).At("status").AsInt(), UserError);
    replayed("/registration", with(longName, {{"nickname", mallory}}), "/leagues-dev", "a 65-byte nickname");
    // `[1]` is valid JSON but no object. The answer is an HTTP error this time, and the signature
    // is spent all the same.
    const FormFields badData = with(SignedAt(102, "p1", 10, Season()), {{"user_data", "[1]"}});
    EXPECT_EQ(Post("/registration", badData).Status, 400);
    replayed("/registration", with(badData, {{"user_data", R"({"hasSubscription":true})"}}), "/leagues",
             "user data that is no object");
    const FormFields tab = with(SignedAt(103, "p1", 10, Season()), {{"nickname", "Tab\there"}});
    EXPECT_EQ(Post("/registration", tab).Status, 400);
    replayed("/registration", with(tab, {{"nickname", mallory}}), "/leagues", "a nickname with a control character");

    const int64_t room = Answer("/registration", SignedAt(200, "p1", 10, Season())).At("room_id").AsInt64();
    // Another score in the same second gives a signature not seen before, so the 409 is for the
    // time. On `/leagues-dev` p1 has no report to compare with, and the copy must be refused there
    // for having been answered.
    const FormFields second = SignedAt(200, "p1", 20, Season(), room);
    EXPECT_EQ(Post("/save", second).Status, 409) << "the second in its second";
    replayed("/registration", second, "/leagues-dev", "409, on a board the player never was on");

    // Signed before the clock moves, so the form names season 10 and reaches the server in season
    // 11.
    const FormFields late = SignedAt(300, "p1", 30, Season(), room);
    Now = Now.AddSeconds(600);
    EXPECT_EQ(Answer("/save", late).At("status").AsInt(), SeasonClosed);
    // Season() is asked anew because `season` still holds the number from before the clock moved.
    const FormFields next = with(late, {{"season_id", std::to_string(Season())}, {"nickname", mallory}});
    replayed("/registration", next, "/leagues", "SeasonClosed, into the next season");
    // What has been answered must be known from the file, or a restart would make every old report
    // usable again.
    Server.reset();
    Start();
    replayed("/registration", next, "/leagues-local", "a restart");
    // This report was answered but never counted, and the message says so: one that did count is
    // told that it was taken before.
    EXPECT_THAT(Post("/registration", next).Body, HasSubstr("The report was answered before"));

    // Turned away unread, a report is not spent: it may come again once the server serves.
    const FormFields unread = SignedAt(400, "p2", 40, Season());
    // The fault is answered before the signature is looked at, so nothing is remembered of the
    // report and the same form registers p2 afterwards.
    Server->SetFault(LeaderboardFault::Refuses);
    EXPECT_EQ(Post("/registration", unread).Status, 503);
    Server->SetFault(LeaderboardFault::None);
    EXPECT_EQ(Answer("/registration", unread).At("status").AsInt(), Registered);
    EXPECT_EQ(Answer("/registration", SignedAt(401, "p1", 40, Season())).At("status").AsInt(), Registered)
        << "the player's own next report is taken";
}

TEST_F(LeaderboardTest, AFileFromBeforeTheReportTimeAndTheSignaturesTakesTheNextReportOfEachPlayer) {
    const int64_t room = Register("p1", 10).At("room_id").AsInt64();
    // Closes the server's hold on the file before the columns are changed under it.
    Server.reset();
    {
        // The file as a server without the columns left it.
        Database database(Folder / "leaderboard.db");
        database.Execute("ALTER TABLE entries DROP COLUMN report_time");
        // SQLite does not drop a column that an index still uses, so the index has to go first.
        database.Execute("DROP INDEX reports_by_signature");
        database.Execute("ALTER TABLE reports DROP COLUMN signature");
    }
    // The server has to bring the file up to date by itself when it opens it.
    Start();
    // Time 10 lies far before the tick of the registration, above 1000, and can pass only because
    // the file no longer knows that time.
    const FormFields report = SignedAt(10, "p1", 40, Season(), room);
    EXPECT_EQ(Answer("/save", report).At("status").AsInt(), Saved) << "any time is later than none";
    // From the first new report on the order holds again: 9 is earlier than 10.
    EXPECT_EQ(Post("/save", SignedAt(9, "p1", 30, Season(), room)).Status, 409);
    EXPECT_EQ(Post("/registration", report, "/leagues-dev").Status, 409) << "its signature is kept";
    EXPECT_EQ(Row(Load("p1", room), "p1").At("score").AsInt(), 20);
}

TEST_F(LeaderboardTest, ATextThatIsNotUtf8OrHoldsControlCharactersIsRefused) {
    // The first text holds a zero byte, so its length of 6 is given; without it the view would end
    // after three bytes. The others are a tab, DEL, the control character U+0085 in valid UTF-8,
    // an overlong slash, two bytes of a sequence of three, and an encoded surrogate.
    for (const std::string_view nickname :
         {std::string_view("A\xFF\xFE\x00\x01\"", 6), std::string_view("tab\there"), std::string_view("del\x7F"),
          std::string_view("c1\xC2\x85"), std::string_view("overlong\xC0\xAF"), std::string_view("half\xE2\x82"),
          std::string_view("surrogate\xED\xA0\x80")}) {
        FormFields fields = Signed("p1", 10, Season());
        // The nickname is not signed, so the key still fits and the 400 is for the text alone.
        fields[2].second = nickname;
        const HttpResponse refused = Post("/registration", fields);
        EXPECT_EQ(refused.Status, 400) << nickname;
        EXPECT_EQ(Json::Parse(refused.Body).At("message").AsText(),
                  R"(The field "nickname" is not UTF-8 text without control characters)");
    }
    FormFields badName = Signed("p1", 10, Season());
    badName.emplace_back("\xFF", "1");
    EXPECT_EQ(Post("/registration", badName).Status, 400) << "a field's name too";
    // The rule holds for loads too, which carry no signature.
    EXPECT_EQ(Post("/load", {{"id", "p\x01"}, {"bundle_id", "b"}, {"seasonId", "0"}}).Status, 400);
    EXPECT_EQ(Load("p1", std::nullopt).At("status").AsInt(), UserError) << "none of them registered";

    FormFields named = Signed("p1", 10, Season());
    // Characters of two and four bytes are valid and have to come back unchanged.
    named[2].second = "Ёжик 🦔 Tansy";
    const Json joined = Answer("/registration", named);
    EXPECT_EQ(Row(joined, "p1").At("nickname").AsText(), "Ёжик 🦔 Tansy");
}

TEST_F(LeaderboardTest, AMalformedOrOversizedRequestIsRefusedWithAMessage) {
    const auto without = [](std::string_view name) {
        // 10 is the season of the fixture's Now, written as a number because these helpers capture
        // nothing.
        FormFields fields = Signed("p1", 10, 10);
        std::erase_if(fields, [&](const auto& field) { return field.first == name; });
        return fields;
    };
    const auto with = [](std::string_view name, std::string value) {
        FormFields fields = Signed("p1", 10, 10);
        std::ranges::find(fields, name, &FormFields::value_type::first)->second = std::move(value);
        return fields;
    };
    FormFields negative = with("meta", Meta(-4));
    // Signed anew for -4, with the default time 1000 on both sides, so the signature fits and the
    // negative value is the one thing to refuse.
    std::ranges::find(negative, "key", &FormFields::value_type::first)->second = Signature("p1", -4);
    const struct {
        std::string_view Endpoint;
        FormFields Fields;
        int Status;
        std::string Message;
    } cases[] = {
        {"/registration", without("meta"), 400, R"(The field "meta" is missing)"},
        {"/registration", without("id"), 400, R"(The field "id" is missing)"},
        {"/registration", with("id", ""), 400, R"(The field "id" is empty)"},
        {"/registration", with("season_id", "ten"), 400, R"(The field "season_id" is not a whole number)"},
        {"/registration", with("meta", "{\"Score\":"), 400, R"(The field "meta" is no JSON)"},
        {"/registration", with("meta", "[]"), 400, R"(The field "meta" is no JSON object)"},
        {"/registration", with("meta", R"({"Score":1.5})"), 400, R"(The statistic "Score" is missing)"},
        {"/registration", negative, 400, R"(The statistic "RawScore" is negative)"},
        {"/registration", with("user_data", "[1]"), 400, R"(The field "user_data" is not an object)"},
        {"/save", without("room_id"), 400, R"(The field "room_id" is missing)"},
        {"/load",
         {{"id", "p1"}, {"bundle_id", "b"}, {"seasonId", "0"}, {"room_id", "x"}},
         400,
         R"(The field "room_id" is not a whole number)"},
        {"/config", {}, 400, R"(The field "bundle_id" is missing)"},
        {"/registration", with("nickname", std::string(5000, 'n')), 413, "The request is longer than 4096 bytes"},
    };
    // A missing or unreadable field is answered with 400, although many of these forms would not
    // fit their signature either. The nickname of 5000 letters passes the fixture's limit of 4096
    // bytes and is refused for its length.
    for (const auto& [endpoint, fields, status, message] : cases) {
        const HttpResponse refused = Post(endpoint, fields);
        EXPECT_EQ(refused.Status, status) << message;
        EXPECT_THAT(Json::Parse(refused.Body).At("message").AsText(), HasSubstr(message));
    }
    // A nickname of spaces is well formed but empty once trimmed, so it is refused in the
    // protocol, with HTTP 200 and UserError, and not as a malformed request.
    const Json blank = Answer("/registration", with("nickname", "  "));
    EXPECT_EQ(blank.At("status").AsInt(), UserError);
    EXPECT_EQ(blank.At("season").At("id").AsInt(), 10) << "which the client's log line reads";
    EXPECT_EQ(Load("p1", std::nullopt).At("status").AsInt(), UserError) << "none of them registered";
}

TEST_F(LeaderboardTest, ARestartedServerHasEveryAnsweredReport) {
    const int64_t room = Register("p1", 10).At("room_id").AsInt64();
    Register("p2", 60);
    const Json saved = Save("p1", room, 80);
    Server.reset();

    Start();
    const Json loaded = Load("p1", room);
    // The whole rows are compared, so the bots must have the same names and scores after the
    // restart.
    EXPECT_EQ(loaded.At("users").Dump(), saved.At("users").Dump()) << "players and bots as they were";
    EXPECT_EQ(Register("p1", 80).At("room_id").AsInt64(), room);
    Server.reset();

    Database database(Folder / "leaderboard.db");
    std::vector<std::string> reports;
    // Ordered by id, the rows show the reports as they came in. The registration repeated after
    // the restart has a row of its own, and each score is half of its raw score.
    for (const SqlRow& row : database.Query("SELECT kind, player, raw_score, score FROM reports ORDER BY id"))
        reports.push_back(
            fmt::format("{} {} {} {}", row[0].AsText(), row[1].AsText(), row[2].AsInt64(), row[3].AsInt64()));
    EXPECT_THAT(reports, testing::ElementsAre("registration p1 10 5", "registration p2 60 30", "save p1 80 40",
                                              "registration p1 80 40"));
}

TEST_F(LeaderboardTest, ABrokenServerAnswersNothingTheGameCanReadAndKeepsNothingUntilItServesAgain) {
    const int64_t room = Register("p1", 10).At("room_id").AsInt64();
    struct Case {
        LeaderboardFault Fault;
        int Status;
    };
    // The garbled answer is the tricky one: it comes with HTTP 200, so a client learns that it is
    // broken only when it parses the body.
    for (const Case& c : {Case{LeaderboardFault::Refuses, 503}, Case{LeaderboardFault::Hangs, 504},
                          Case{LeaderboardFault::Garbles, 200}}) {
        Server->SetFault(c.Fault);
        for (const std::string_view endpoint : LeaderboardServer::Endpoints) {
            const auto started = std::chrono::steady_clock::now();
            // One and the same form goes to every end point, even where it does not fit, since the
            // fault decides the answer and not the fields.
            const HttpResponse answer = Post(endpoint, Signed("p1", 500, Season(), room));
            EXPECT_EQ(answer.Status, c.Status) << endpoint;
            EXPECT_THROW(Json::Parse(answer.Body), std::exception) << endpoint << ": " << answer.Body;
            // At least the 0.05 seconds of HangSeconds; there is no upper bound, so a slow machine
            // does not fail the test.
            if (c.Fault == LeaderboardFault::Hangs)
                EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(50));
        }
    }
    Server->SetFault(LeaderboardFault::None);
    const Json loaded = Load("p1", room);
    // 5 points from the first registration; the 500 raw points sent under each fault would have
    // made 250.
    EXPECT_EQ(Row(loaded, "p1").At("score").AsInt(), 5) << "no report of the broken time reached the room";
    EXPECT_EQ(Save("p1", room, 500).At("status").AsInt(), Saved);
    const int64_t endpoints = std::size(LeaderboardServer::Endpoints);
    // One registration, one request to each end point under each of the three faults, then the
    // load and the save.
    EXPECT_EQ(Server->RequestsTo("/leagues"), 1 + 3 * endpoints + 2) << "every request counts, answered or not";
    EXPECT_EQ(Server->RequestsTo("/leagues-dev"), 0);
}

class LeaderboardListenerTest : public GameTest {};

TEST_F(LeaderboardListenerTest, ServesTheBoardsAndTheTimeOnItsOwn) {
    const TempFolder folder;
    // An empty configuration gives the defaults, with a key kept in the given folder. The limit is
    // changed before the server is made from the settings.
    LeaderboardSettings settings = LeaderboardSettings::Of(Json::Object(), folder.Path());
    settings.MaxRequestBytes = 100;
    // Port 0 lets the system choose, and the URLs are built from the port it chose.
    LeaderboardListener listener(std::make_shared<LeaderboardServer>(settings), 0, {.Workers = 2});
    const std::string root = fmt::format("http://127.0.0.1:{}", listener.Port());

    const HttpResponse time = Await(Http::Send({.Url = root + std::string(LocalServer::TimePath)}));
    EXPECT_EQ(time.Status, 200);
    EXPECT_TRUE(std::ranges::any_of(time.Headers, [](const auto& header) { return header.first == "Date"; }));
    const HttpResponse config =
        Await(Http::Send(HttpRequest::Form(root + "/leagues-dev/config", {{"bundle_id", "b"}})));
    EXPECT_EQ(Json::Parse(config.Body).At("status").AsInt(), Loaded);
    // `bundle_id=` and 200 letters pass the limit of 100 bytes, while the short form before it
    // does not come near.
    const HttpResponse tooLong =
        Await(Http::Send(HttpRequest::Form(root + "/leagues/config", {{"bundle_id", std::string(200, 'b')}})));
    EXPECT_EQ(tooLong.Status, 413);
    EXPECT_EQ(Json::Parse(tooLong.Body).At("message").AsText(), "The request is longer than 100 bytes");
    EXPECT_EQ(Await(Http::Send(HttpRequest::Form(root + "/leagues/ranking", {}))).Status, 404);
    EXPECT_EQ(settings.Key, ReadFile(folder / "leagues_key.txt")) << "the key made for its data folder";
}

/// The memory that the process holds, in bytes.
int64_t ResidentBytes() {
    // The second number in this Linux file counts the resident pages, so the first is skipped up
    // to its space; stoll stops at the next one. Multiplied by the page size the count becomes
    // bytes.
    const std::string statm = ReadFile("/proc/self/statm");
    return std::stoll(statm.substr(statm.find(' ') + 1)) * sysconf(_SC_PAGESIZE);
}

TEST_F(LeaderboardListenerTest, RefusesAnInvalidNameAndAHugeBodyWithoutKeepingIt) {
    const TempFolder folder;
    const LeaderboardSettings settings = LeaderboardSettings::Of(Json::Object(), folder.Path());
    LeaderboardListener listener(std::make_shared<LeaderboardServer>(settings), 0, {});
    // Written by hand instead of sent through Http, so that the escapes in the body arrive exactly
    // as given and the test can read the raw answer.
    const auto post = [&](std::string_view endpoint, std::string_view body) {
        return RawHttpClient(listener.Port())
            .Ask(fmt::format("POST /leagues{} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: {}\r\n\r\n{}",
                             endpoint, body.size(), body));
    };
    const std::string invalid = post("/registration", "id=p1&bundle_id=b&nickname=A%FF%FE%00%01%22&season_id=0");
    EXPECT_THAT(invalid, testing::StartsWith("HTTP/1.1 400"));
    // The body is compared as raw JSON text, so the quotes around the name are still escaped.
    EXPECT_THAT(invalid, HasSubstr(R"(The field \"nickname\" is not UTF-8 text)"));
    EXPECT_THAT(post("/config", "bundle_id=b"), HasSubstr(R"({"status":1,)"));

    // Measured after the small requests, so that memory taken for the first of them does not
    // count.
    const int64_t before = ResidentBytes();
    const RawHttpClient huge(listener.Port());
    // 70 MiB, sent below as 1120 chunks of 64 KiB, so that the test itself does not hold the body
    // either.
    constexpr size_t Length = 70 << 20;
    huge.Send(fmt::format("POST /leagues/registration HTTP/1.1\r\nContent-Type: "
                          "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
                          Length));
    const std::string chunk(64 << 10, 'x');
    // The listener may answer and close before all is sent. Send then returns false and ends the
    // loop, and the answer is read next.
    for (size_t sent = 0; sent < Length && huge.Send(chunk); sent += chunk.size()) {
    }
    const std::string refused = huge.ReadAll();
    EXPECT_THAT(refused, testing::StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(refused, HasSubstr("The request is longer than 16384 bytes"));
    // Growth by less than 16 MiB leaves room for buffers, but not for a body of 70 MiB.
    EXPECT_LT(ResidentBytes() - before, 16 << 20) << "the body was never held";
}

TEST(LeaderboardSettingsTest, RefuseByNameWhatIsOfTheWrongKindOrOutsideItsSense) {
    const TempFolder folder;
    const LeaderboardSettings read = LeaderboardSettings::Of(
        Json::Parse(R"({"LeaguesSecretKey":"K3yOfTwentyLetters20","LeaderboardDatabase":"board.db","Leaderboard":{)"
                    R"("SeasonStart":"2026-01-05T00:00:00Z","SeasonSeconds":3600,"RoomSize":30,"RawScoreRatio":2,)"
                    R"("PromotionZones":[3,0],"DemotionZones":[30,20],"MaxRequestBytes":2048,"SeasonSeconds":7200}})"),
        folder.Path());
    EXPECT_EQ(read.Key, "K3yOfTwentyLetters20");
    // A relative path is taken from the data folder.
    EXPECT_EQ(read.Database, folder / "board.db");
    EXPECT_EQ(read.SeasonStart, DateTime(2026, 1, 5));
    EXPECT_EQ(read.SeasonSeconds, 7200) << "the later of two members";
    EXPECT_EQ(read.RoomSize, 30);
    EXPECT_EQ(read.RawScoreRatio, 2.0f);
    EXPECT_EQ(read.DemotionZones, (std::vector<int>{30, 20}));
    EXPECT_EQ(read.MaxRequestBytes, 2048u);
    const LeaderboardSettings defaults = LeaderboardSettings::Of(
        Json::Parse(R"({"LeaguesSecretKey":null,"Leaderboard":{"RoomSize":null}})"), folder.Path());
    EXPECT_EQ(defaults.RoomSize, 20) << "null is as good as absent";

    const struct {
        // A whole configuration, as the key and the database path stand outside `Leaderboard`. The
        // upper bound in the case of 1e18, 31622400 seconds, is 366 days.
        const char* Config;
        const char* Message;
    } refused[] = {
        {R"({"LeaguesSecretKey":12345})", "LeaguesSecretKey: expected a text, found an integer"},
        {R"({"LeaguesSecretKey":"short"})", "LeaguesSecretKey: expected a text of 20 characters, found one of 5"},
        {R"({"LeaderboardDatabase":""})", "LeaderboardDatabase: expected a text, found an empty one"},
        {R"({"Leaderboard":[]})", "Leaderboard: expected an object, found an array"},
        {R"({"Leaderboard":{"SeasonSeconds":1e18}})",
         "Leaderboard.SeasonSeconds: expected a whole number from 1 to 31622400, found 1e+18"},
        {R"({"Leaderboard":{"SeasonSeconds":0}})", "Leaderboard.SeasonSeconds: expected a whole number from 1 to"},
        {R"({"Leaderboard":{"SeasonSeconds":"week"}})", "found a text"},
        {R"({"Leaderboard":{"SeasonStart":"soon"}})", R"(Leaderboard.SeasonStart: expected a date, found "soon")"},
        {R"({"Leaderboard":{"SeasonStart":"2040-01-01T00:00:00Z"}})", "Leaderboard.SeasonStart: expected a date from"},
        {R"({"Leaderboard":{"RoomSize":1.5}})", "Leaderboard.RoomSize: expected a whole number from 1 to 1000"},
        {R"({"Leaderboard":{"RawScoreRatio":0}})", "Leaderboard.RawScoreRatio: expected a number above 0"},
        {R"({"Leaderboard":{"RawScoreRatio":1e39}})", "Leaderboard.RawScoreRatio: expected a number above 0"},
        {R"({"Leaderboard":{"PromotionZones":[]}})", "Leaderboard.PromotionZones: names no league"},
        {R"({"Leaderboard":{"DemotionZones":[20,-1,17,17,17,16]}})",
         "Leaderboard.DemotionZones: expected places from 0 to 1000, found -1"},
        {R"({"Leaderboard":{"DemotionZones":[20]}})",
         "Leaderboard.DemotionZones: must name as many leagues as PromotionZones"},
        {R"({"Leaderboard":{"MaxRequestBytes":-1}})", "Leaderboard.MaxRequestBytes: expected a whole number from 1"},
        {R"({"Leaderboard":{"SeasonLength":3600}})", "Leaderboard.SeasonLength is no setting"},
        {R"([1])", "expected an object of settings, found an array"},
    };
    // The call is wrapped in a lambda so that the matcher runs it and can catch the JsonError.
    for (const auto& [config, message] : refused)
        EXPECT_THAT([&] { LeaderboardSettings::Of(Json::Parse(config), folder.Path()); },
                    testing::ThrowsMessage<JsonError>(HasSubstr(message)))
            << config;
}

class LeaderboardInGameTest : public ServicesTest {};

TEST_F(LeaderboardInGameTest, TheGameServesEveryBoardWithAKeyMadeOnceForItsDataFolder) {
    const std::string key = LeaderboardSettings::GameSecretKey();
    EXPECT_EQ(key.size(), 20u);
    // Asked twice within one run and again after the restart below: a key made anew at any of
    // these would no longer fit the reports signed before.
    EXPECT_EQ(LeaderboardSettings::GameSecretKey(), key);
    for (const LeaderboardBoard& board : LeaderboardBoards) {
        const std::string url = LeaderboardSettings::BoardUrl(*Resolve<LocalServer>(), board);
        const HttpResponse answer =
            Await(Http::Send(HttpRequest::Form(url + "/config", {{"bundle_id", "b"}, {"ab_group", "A"}})));
        // Stops here on a failure, as the body of another answer need not be JSON.
        ASSERT_EQ(answer.Status, 200) << board.Path;
        EXPECT_EQ(Json::Parse(answer.Body).At("status").AsInt(), Loaded);
    }
    Restart();
    EXPECT_EQ(LeaderboardSettings::GameSecretKey(), key) << "kept in the data folder";
}

TEST_F(LeaderboardInGameTest, SeasonsFollowTheGamesClock) {
    // Set before the restart, so that the server started by it takes seasons of an hour.
    Options.Config.Set("Leaderboard", Json::Object({{"SeasonSeconds", 3600}}));
    Restart();
    // Resolved after the restart, so that the address belongs to the server now running.
    const std::string url = LeaderboardSettings::BoardUrl(*Resolve<LocalServer>(), LeaderboardBoards[0]);
    const auto post = [&](std::string_view endpoint, const FormFields& fields) {
        return Json::Parse(Await(Http::Send(HttpRequest::Form(url + std::string(endpoint), fields))).Body);
    };
    // The season is asked of the server, because this test runs on the game's clock and not on a
    // fixed date.
    const int season = post("/config", {{"bundle_id", "b"}}).At("season").At("id").AsInt();
    const std::string meta = R"({"Score":0,"RawScore":9,"RawScoreDiff":9,"TimeDiff":0,"IsDonater":0,"CatDiff":0,)"
                             R"("CatAll":0,"DogDiff":0,"DogAll":0,"BombDiff":0,"BombAll":0,"BucketDiff":0,)"
                             R"("BucketAll":0,"PicturesCountDiff":1,"Time":0,"GoldAmount":0,"UseCheats":0})";
    // The signed text is written out: no score, 9 raw points and 9 more than before, no time
    // difference, four pairs of zeros, then IsDonater 0, PicturesCountDiff 1 and time 0. It has to
    // match `meta` above, number by number.
    const std::string key =
        ToBase64(HmacSha1(LeaderboardSettings::GameSecretKey(), "me.b.0.9.9.0.0/0.0/0.0/0.0/0.0.1.0"));
    const Json joined = post("/registration", {{"id", "me"},
                                               {"bundle_id", "b"},
                                               {"nickname", "Me"},
                                               {"season_id", std::to_string(season)},
                                               {"meta", meta},
                                               {"user_data", "{}"},
                                               {"key", key}});
    ASSERT_EQ(joined.At("status").AsInt(), Registered);
    const std::string room = std::to_string(joined.At("room_id").AsInt64());

    // Exactly one season length, so wherever in its season the clock stood, it now stands in the
    // next one.
    DeviceClock().Advance(3600);
    // Season 0 names no season, so it is the closed room that gives SeasonClosed.
    const Json closed = post("/load", {{"id", "me"}, {"bundle_id", "b"}, {"seasonId", "0"}, {"room_id", room}});
    EXPECT_EQ(closed.At("status").AsInt(), SeasonClosed);
    EXPECT_EQ(post("/config", {{"bundle_id", "b"}}).At("season").At("id").AsInt(), season + 1);
}

} // namespace
} // namespace TansyBrook
