/*
 * Checks how the time is fetched over HTTP and NTP and how it sets the game clock. Requests go to
 * the in-process LocalServer or to raw loopback sockets, so a refusal, a hang or a malformed reply
 * can be produced at will. Changes to Options.Config take effect through Restart, after which the
 * service has to be resolved anew.
 */
#include "core/time/network_time.h"

#include <thread>

#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "standins/server/local_server.h"
#include "support/loopback_socket.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;

class NetworkTimeTest : public ServicesTest {
protected:
    static std::string ServeDate(const std::string& path, const std::string& date, int status = 200) {
        // The handler runs after this method has returned, so it captures the date and status by
        // value.
        Resolve<LocalServer>()->AddRoute(HttpMethod::Get, path, [=](const ServerRequest&) {
            return HttpResponse{.Status = status, .Headers = {{"Date", date}}};
        });
        return Resolve<LocalServer>()->Url(path);
    }

    TimeRequestResult AskNtp(std::string reply) {
        const LoopbackSocket server(SOCK_DGRAM);
        // Answers a single datagram. The thread uses the socket and the reply by reference; being
        // declared after the socket, it is destroyed first, and its destructor joins before either
        // goes away.
        const std::jthread answering([&] {
            sockaddr client{};
            socklen_t size = sizeof client;
            char request[48];
            recvfrom(server.Handle(), request, sizeof request, 0, &client, &size);
            sendto(server.Handle(), reply.data(), reply.size(), 0, &client, size);
        });
        return Await(
            New<NtpNetworkTimeService>(std::vector<std::string>{"127.0.0.1"}, 5.0f, server.Port())->RequestTimeAsync());
    }
};

TEST_F(NetworkTimeTest, TheGameClockSynchronisesAgainstTheLocalServer) {
    const Ref<ITimeProvider> clock = Resolve<ITimeProvider>();
    // Before the first sync the clock simply gives the monotonic time.
    EXPECT_EQ(clock->GetUtcTime(), MonotonicTime::GetTime());

    const TimeRequestResult result = Await(Resolve<INetworkTimeService>()->RequestTimeAsync());
    ASSERT_TRUE(result.IsValid()) << result.ErrorMessage();
    clock->SyncTime(DateTimeUtility::ToUnixTime(result.Time()));
    // The synced clock keeps running with the device clock: 600 seconds after 12:00:00 it reads
    // 12:10:00.
    DeviceClock().Advance(600);
    EXPECT_EQ(clock->GetUtcDateTime(), DateTime(2025, 1, 1, 12, 10, 0));
}

TEST_F(NetworkTimeTest, AConfiguredServerThatRefusesOrHangsGivesAnInvalidResult) {
    const LoopbackSocket refusing, hanging;
    hanging.Hang();
    Options.Config.Set("TimeEndpoints", Json::Array({refusing.Url(), "", hanging.Url()}));
    Options.Config.Set("TimeRequestTimeout", 0.05);
    Restart();

    const TimeRequestResult result = Await(Resolve<INetworkTimeService>()->RequestTimeAsync());
    EXPECT_FALSE(result.IsValid());
    EXPECT_TRUE(result.HasErrors());
    // The combined message numbers the failures from zero in the order of the endpoints, the
    // refusal first and the time-out second.
    EXPECT_THAT(result.ErrorMessage(), testing::MatchesRegex("Combined 2 TimeRequestResults.\n"
                                                             ".0.: .*Network error with endpoint .*\n"
                                                             ".1.: .*timed out.*\n"));

    const CancellationSource source;
    const Task<TimeRequestResult> request = Resolve<INetworkTimeService>()->RequestTimeAsync(source.Token());
    source.Cancel();
    // A cancelled request is a third outcome, neither valid nor an error, so callers can't treat
    // an invalid result as a failure without asking HasErrors.
    EXPECT_FALSE(Await(request).IsValid() || request.Result().HasErrors());
}

TEST_F(NetworkTimeTest, ABadDateGivesAnInvalidResultAndAGoodOneElsewhereWins) {
    // The date must have the exact form of the good one below: a long day name, a one-digit day or
    // a weekday that contradicts the date is refused (6 November 1994 was a Sunday). A well-formed
    // date does not help when the status is 404.
    const struct {
        const char* Date;
        int Status;
        const char* Error;
    } cases[] = {
        {"Sunday, 06-Nov-94 08:49:37 GMT", 200, "Can't parse header Sunday"},
        {"Mon, 06 Nov 1994 08:49:37 GMT", 200, "Can't parse header"},
        {"Sun, 6 Nov 1994 08:49:37 GMT", 200, "Can't parse header"},
        {"", 200, "DateHeader is null.\nResponseCode: 200"},
        {"Sun, 06 Nov 1994 08:49:37 GMT", 404, "Network error"},
    };
    std::vector<Ref<INetworkTimeService>> sources;
    for (const auto& [date, status, error] : cases) {
        // The number of sources so far gives each case its own path, since the earlier routes are
        // used again by the parallel request.
        sources.push_back(
            New<HttpNetworkTimeService>(ServeDate("/" + std::to_string(sources.size()), date, status), 10));
        const TimeRequestResult result = Await(sources.back()->RequestTimeAsync());
        EXPECT_FALSE(result.IsValid()) << date;
        EXPECT_THAT(result.ErrorMessage(), HasSubstr(error));
    }

    sources.push_back(New<HttpNetworkTimeService>(ServeDate("/good", "Sun, 06 Nov 1994 08:49:37 GMT"), 10));
    // The five failing sources come before the good one, so the parallel service must not settle
    // for the first answer it gets.
    const auto parallel = New<ParallelNetworkTimeService>(sources);
    DateTime time;
    Await(parallel->RequestTime({parallel, [&](DateTime received) { time = received; }}, nullptr));
    EXPECT_EQ(time, DateTime(1994, 11, 6, 8, 49, 37));
}

TEST_F(NetworkTimeTest, WithoutEndpointsNetworkTimeStaysUnbound) {
    Options.Config.Set("TimeEndpoints", Json::Array());
    Restart();
    EXPECT_FALSE(RootContainer().TryResolve<INetworkTimeService>());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Failed to bind INetworkTimeService, no endpoints."));
}

TEST_F(NetworkTimeTest, NtpReadsTheTransmitTimeOfAWholeReplyOnly) {
    // The transmit time fills the last 8 of the 48 bytes: whole seconds, then a binary fraction,
    // where a leading 0x80 means one half. The length is passed explicitly because the literal
    // contains zero bytes. Cut to 44 bytes, the reply still has its seconds but is refused.
    const std::string reply = std::string(40, '\0') + std::string("\xE9\x3C\x7F\x00\x80\x00\x00\x00", 8);
    EXPECT_EQ(AskNtp(reply).Time(), DateTime(2024, 1, 1).AddSeconds(0.5));
    EXPECT_FALSE(AskNtp(reply.substr(0, 44)).IsValid());
}

} // namespace
} // namespace TansyBrook
