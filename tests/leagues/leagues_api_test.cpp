/*
 * Pins down what the leagues client sends and how it reads the answers, against a fake leaderboard
 * that records requests and replies with queued bodies. Tests queue answers by endpoint, call the
 * client, then inspect the recorded requests in the order they were sent. The signed payloads,
 * field names and field order are compared literally, so a change in the client's wire format
 * shows up here. The last test covers the server override, which outlives the client it was set
 * on.
 */
#include <gmock/gmock.h>

#include "leagues/api/leagues_api.h"
#include "model/leagues/leagues_data.h"
#include "support/fake_leaderboard.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LeaguesApiTest : public ServicesTest {
protected:
    // Waits for the answer and returns it; a failed send comes out of here as an exception.
    template <class T>
    T Take(Task<T> task) {
        return Await(task);
    }

    // Must stay declared before the client, which is made from it: members are initialised in
    // order of declaration.
    const Ref<FakeLeaderboard> Server = New<FakeLeaderboard>();
    const Ref<LeaguesAPI> Api = Server->Client();
};

TEST_F(LeaguesApiTest, TheSignatureIsTheHmacOfTheDottedStatistics) {
    PlayerMeta meta{.Score = 120,
                    .RawScore = 240,
                    .RawScoreDiff = 40,
                    .TimeDiff = 95,
                    .IsDonater = 1,
                    .CatDiff = 1,
                    .CatAll = 3,
                    .DogDiff = 0,
                    .DogAll = 2,
                    .BombDiff = 0,
                    .BombAll = 2,
                    .BucketDiff = 0,
                    .BucketAll = 5,
                    .PicturesCountDiff = 1,
                    .Time = 1000,
                    .GoldAmount = 77,
                    .UseCheats = 1};
    // Each counted item is written as its difference over its total, so the cats give 1/3 and the
    // buckets 0/5. The two 1s before the time 1000 are the donater flag and the picture count,
    // which are equal here.
    const std::string payload = Utils::GenerateMetaPayload("P1", "B", meta);
    EXPECT_EQ(payload, "P1.B.120.240.40.95.1/3.0/2.0/2.0/5.1.1.1000");
    // A literal value catches a changed key or encoding, which comparing two results of the same
    // code would not.
    EXPECT_EQ(Api->CalculateHash(payload), "Y3plNGMJA8+L6C5hFJinVkBLuug=");

    // A negative statistic keeps its sign; gold and cheats are sent but not signed.
    const PlayerMeta odd{.TimeDiff = -5, .GoldAmount = 9};
    EXPECT_EQ(Utils::GenerateMetaPayload("P1", "B", odd), "P1.B.0.0.0.-5.0/0.0/0.0/0.0/0.0.0.0");
    EXPECT_EQ(Api->CalculateHash(Utils::GenerateMetaPayload("P1", "B", odd)), "fdHsT+sRadZE3aLl5C553ahV7Ow=");
    // The bundle holds a dot of its own, so dots between the parts could be split in more than one
    // place; line breaks keep the five parts apart.
    EXPECT_EQ(Utils::GenerateDeletionPayload("/leagues", "P1", "B.c", 1000), "delete\n/leagues\nP1\nB.c\n1000")
        << "read one way, and as no report";
    // The JSON follows the order of the fields, with the donater flag right after the time
    // difference, while the signed payload puts it after the buckets. Neither order can be derived
    // from the other.
    EXPECT_EQ(meta.ToJson(), R"({"Score":120,"RawScore":240,"RawScoreDiff":40,"TimeDiff":95,"IsDonater":1,)"
                             R"("CatDiff":1,"CatAll":3,"DogDiff":0,"DogAll":2,"BombDiff":0,"BombAll":2,"BucketDiff":0,)"
                             R"("BucketAll":5,"PicturesCountDiff":1,"Time":1000,"GoldAmount":77,"UseCheats":1})");
}

TEST_F(LeaguesApiTest, EachRequestSendsItsFieldsInTheProtocolsOrder) {
    const std::string registered = R"({"status":0,"season":{"id":3}})";
    // One answer is queued for each call below, since a request without one fails.
    Server->Queue("/registration", registered);
    Server->Queue("/registration", registered);
    Server->Queue("/save", R"({"status":2})");
    Server->Queue("/load", R"({"status":1})");
    Server->Queue("/load", R"({"status":1})");
    Server->Queue("/delete", R"({"status":7})");
    Take(Api->Register("P1", " Me ", -2, "{}", "sig", {.hasSubscription = true}, ""));
    Take(Api->Register("P1", "Me", 3, "{}", "sig", {}, "g1"));
    Take(Api->Save("P1", 9007199254740993, "Me", 3, "{}", "sig", {}, ""));
    Take(Api->Load("P1", 3, 0, "g1"));
    Take(Api->Load("P1", 3, ""));
    Take(Api->Delete("P1", 1700000000));

    struct Expected {
        std::string EndPoint;
        std::vector<std::string> Names;
        int Timeout;
        // Whether the request carries a step other than zero, as the two loads do and the others
        // do not.
        bool Repeated;
    };
    // Rows stand in the order of the calls above. The group's field comes last and only where a
    // group is given, and loads name the season "seasonId" where registering and saving use
    // "season_id".
    const std::vector<Expected> table = {
        {"/registration",
         {"id", "bundle_id", "nickname", "season_id", "meta", "user_data", "key", "app_version"},
         10,
         false},
        {"/registration",
         {"id", "bundle_id", "nickname", "season_id", "meta", "user_data", "key", "app_version", "ab_group"},
         10,
         false},
        {"/save",
         {"id", "bundle_id", "room_id", "nickname", "season_id", "meta", "user_data", "key", "app_version"},
         -1,
         false},
        {"/load", {"id", "bundle_id", "seasonId", "room_id", "app_version", "ab_group"}, 10, true},
        {"/load", {"id", "bundle_id", "seasonId", "app_version"}, 10, true},
        {"/delete", {"id", "bundle_id", "app_version", "time", "key"}, 10, false},
    };
    ASSERT_EQ(Server->Requests.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const FakeLeaderboard::Sent& sent = Server->Requests[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(sent.EndPoint, table[i].EndPoint);
        EXPECT_EQ(sent.Names(), table[i].Names);
        EXPECT_EQ(sent.Timeout, table[i].Timeout);
        EXPECT_EQ(sent.Step != 0, table[i].Repeated);
    }
    const auto& first = Server->Requests[0];
    // The nickname goes out with its spaces untrimmed, and a negative season keeps its sign.
    EXPECT_EQ(first.Field("nickname"), " Me ");
    EXPECT_EQ(first.Field("season_id"), "-2");
    EXPECT_EQ(first.Field("user_data"), R"({"hasSubscription":true})");
    EXPECT_EQ(first.Field("bundle_id"), "B");
    EXPECT_EQ(first.Field("app_version"), "1.0");
    // This is 2^53 + 1, the first whole number a double cannot hold; an id passed through one
    // would arrive ending in 992.
    EXPECT_EQ(Server->Requests[2].Field("room_id"), "9007199254740993");
    // A room id of 0 is still sent when the caller gives it; the overload without a room leaves
    // the field out altogether.
    EXPECT_EQ(Server->Requests[3].Field("room_id"), "0");
    EXPECT_EQ(Server->Requests[5].Field("time"), "1700000000");
    EXPECT_EQ(Server->Requests[5].Field("key"), Api->CalculateHash("delete\n/leagues\nP1\nB\n1700000000"))
        << "its kind, the board it is sent to, the player, the bundle and the time, signed";
}

TEST_F(LeaguesApiTest, TheConfigurationWithoutAGroupIsAskedRepeatedlyInTheOlderFormat) {
    Server->Queue("/config", R"({"status":1,"raw_score_ratio":0.5,"promotion_zone_index":5,)"
                             R"("demotion_zone_index":17,"season":{"id":4}})");
    const LoadConfigResponse old = Take(Api->LoadConfig("P1", ""));
    // The older answer has a single number for each zone, which is read as a list of one: 5
    // becomes [5].
    EXPECT_THAT(old.promotion_zone_index, ElementsAre(5));
    EXPECT_THAT(old.demotion_zone_index, ElementsAre(17));
    EXPECT_EQ(old.raw_score_ratio, 0.5f);
    EXPECT_EQ(old.season->id, 4);

    Server->Queue("/config", R"({"status":1,"raw_score_ratio":2,"promotion_zone_index":[5,4],)"
                             R"("demotion_zone_index":[20,17]})");
    const LoadConfigResponse current = Take(Api->LoadConfig("P1", "g1"));
    EXPECT_THAT(current.promotion_zone_index, ElementsAre(5, 4));
    EXPECT_THAT(current.demotion_zone_index, ElementsAre(20, 17));

    ASSERT_EQ(Server->Requests.size(), 2u);
    EXPECT_EQ(Server->Requests[0].Names(), (std::vector<std::string>{"bundle_id", "id", "app_version"}));
    // Only the request without a group is given the repeating step; the one with a group has step
    // 0.
    EXPECT_EQ(Server->Requests[0].Step, LeaguesAPI::TimeoutStep);
    EXPECT_EQ(Server->Requests[1].Names(), (std::vector<std::string>{"bundle_id", "id", "app_version", "ab_group"}));
    EXPECT_EQ(Server->Requests[1].Step, 0);
}

TEST_F(LeaguesApiTest, ASendWithoutAReadableAnswerFailsWithTheRequestsMessage) {
    struct Case {
        // Held as a function so that the request starts inside the try block below, where its
        // exception is caught.
        std::function<void()> Send;
        std::string Message;
    };
    LeaguesAPI& api = *Api;
    const std::vector<Case> cases = {
        {[&] { Take(api.Register("P", "n", 0, "{}", "k", {}, "")); }, "Empty response from server (no answer)"},
        {[&] { Take(api.Save("P", 1, "n", 0, "{}", "k", {}, "")); }, "Empty response on save"},
        {[&] { Take(api.Load("P", 0, 1, "")); }, "Empty response on load (no answer)"},
        {[&] { Take(api.Load("P", 0, "")); }, "Empty response on load user data (no answer)"},
        {[&] { Take(api.Delete("P", 1)); }, "Empty response on delete user data (no answer)"},
        {[&] { Take(api.LoadConfig("P", "g")); }, "Empty response from server (no answer)"},
    };
    // Nothing has been queued, so each send goes unanswered. The messages differ by request, and
    // the one for saving carries no reason in brackets.
    for (const Case& each : cases) {
        try {
            each.Send();
            ADD_FAILURE() << "no failure for " << each.Message;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), each.Message);
        }
    }
    // A body that is no JSON is a failed send too; the reader says why.
    Server->Queue("/delete", "<html>");
    try {
        Await(Api->Delete("P", 1));
        ADD_FAILURE();
    } catch (const std::exception& error) {
        // Only the beginning is compared, as the text after the bracket comes from the JSON
        // reader.
        EXPECT_THAT(error.what(), HasSubstr("Empty response on delete user data ("));
    }
    // Errors logged by these sends are expected, so they are taken away here.
    TakeErrors();
}

TEST_F(LeaguesApiTest, SeasonEndsReadTheirOffsetAndAnUnreadableOneIsTheLatestDate) {
    SaveResponse save;
    save.season_end = "2026-01-05T03:00:00+03:00";
    // Three in the morning at +03:00 is midnight UTC, so the offset has to be subtracted to get
    // this date.
    EXPECT_EQ(save.SeasonEndDate(), DateTime(2026, 1, 5));
    for (const std::string text : {"", "soon", "2026-13-40"}) {
        save.season_end = text;
        // With the latest year, a season whose end cannot be read does not look finished already.
        // "2026-13-40" has the shape of a date, but neither its month nor its day exists.
        EXPECT_EQ(save.SeasonEndDate().Year(), 9999) << text;
    }
    EXPECT_EQ((SeasonRawData{.finish_time = "never"}).EndTime().Year(), 9999);
}

TEST_F(LeaguesApiTest, AnOverrideTakesTheRequestsUntilItIsClearedAndLastsAcrossLaunches) {
    const auto forger = New<LeaguesAPIForger>(Api);
    forger->ChangeServerURL("http://127.0.0.1:5/other");
    EXPECT_EQ(Api->ApiURL(), "http://127.0.0.1:5/other");

    const Ref<LeaguesAPI> next = Server->Client();
    // Constructing the forger is enough to put the stored override on a new client; the object
    // itself is not kept.
    New<LeaguesAPIForger>(next);
    EXPECT_EQ(next->ApiURL(), "http://127.0.0.1:5/other");

    forger->ChangeServerURL("");
    EXPECT_EQ(Api->ApiURL(), Server->BaseURL());
    // A third client shows that the clearing was stored too, and did not just change the client it
    // was called on.
    const Ref<LeaguesAPI> last = Server->Client();
    New<LeaguesAPIForger>(last);
    EXPECT_EQ(last->ApiURL(), Server->BaseURL());
}

} // namespace
} // namespace TansyBrook
