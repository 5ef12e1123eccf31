/*
 * Sends requests through the repeating manager to a local server that fails a chosen number of
 * times, then checks the answer, the number of attempts and the growing time-out. It also checks
 * how byte counts are formatted.
 */
#include "services/web/request_manager.h"

#include "runtime/types/describe.h"
#include "standins/server/local_server.h"
#include "support/services_test.h"

namespace TansyBrook {

struct ScoreAnswer {
    int Score = 0;
};
DESCRIBE(ScoreAnswer) {
    FIELD(Score);
}

namespace {

class RequestManagerTest : public ServicesTest {
protected:
    /// The server fails that many times, and then answers with the request's field "body".
    SendResult<ScoreAnswer> Send(int failures, std::string body, CancellationToken token = {}) {
        Attempts = 0;
        // The number of failures is captured by copy because the route can outlive this call,
        // while Attempts is counted in the fixture.
        Resolve<LocalServer>()->AddRoute(HttpMethod::Post, "/api/score", [=, this](const ServerRequest& request) {
            return HttpResponse{.Status = ++Attempts <= failures ? 503 : 200, .Body = request.Field("body")};
        });
        Request = New<BasicRequest>("score", FormFields{{"body", body}});
        const auto manager = New<RepeatedRequestManager>(10, 30, Resolve<LocalServer>()->Url("/api/"));
        return Await(manager->SendAsync<ScoreAnswer>(RequestType::Post, Request, token));
    }

    std::atomic<int> Attempts = 0;
    Ref<IRequest> Request;
};

TEST_F(RequestManagerTest, RetriesWithAGrowingTimeOutUpToTheMaximum) {
    EXPECT_EQ(Send(1, R"({"Score": 7})").Response.Score, 7);
    // The time-out starts at 10, and the one failure raised it to 20.
    EXPECT_EQ(Request->Timeout, 20);

    EXPECT_THAT(Send(9, "{}").Error, testing::MatchesRegex("Timeout: .*503.*"));
    // Time-outs of 10, 20 and 30 reach the maximum, so sending stops after three attempts although
    // the server would fail nine times.
    EXPECT_EQ(Attempts, 3);
    EXPECT_THAT(TakeMessages(),
                testing::Contains(testing::StartsWith("[RepeatedRequestManager] Request failed. url=")));
}

TEST_F(RequestManagerTest, AnUnreadableAnswerIsNotRetriedAndACancelledSendAsksNothing) {
    for (const char* body : {"<html>", "", "null", R"({"Score": []})"}) {
        EXPECT_FALSE(Send(0, body).IsSucceeded) << body;
        EXPECT_EQ(Attempts, 1);
    }
    const CancellationSource source;
    // Cancelled before sending, so the server must count no attempt.
    source.Cancel();
    EXPECT_EQ(Send(0, "{}", source.Token()).Error, "Timeout");
    EXPECT_EQ(Attempts, 0);
}

TEST(FormatBytesTest, PicksTheUnitAndKeepsTheSign) {
    // 1536 / 1024 gives 1.5. INT64_MIN is -8 times 2 to the 60th, and its sign cannot simply be
    // flipped, since the positive value does not fit in int64_t.
    for (const auto& [count, text] : std::map<int64_t, std::string>{
             {0, "0B"}, {1023, "1023 B"}, {1536, "1.5 KB"}, {1 << 20, "1 MB"}, {-2048, "-2 KB"}, {INT64_MIN, "-8 EB"}})
        EXPECT_EQ(Utilities::FormatBytes(count), text);
}

} // namespace
} // namespace TansyBrook
