/*
 * Drives an HttpListener over loopback sockets and checks the raw bytes that come back. Listen
 * starts the listener with an echoing handler and must come first; Ask then opens a connection,
 * sends one hand-written request and returns the whole answer, which shows either what the handler
 * was given or how the listener refused. Tests about slow clients and caps hold connections with
 * half a request, and use several 127.0.0.x source addresses to be counted apart. The settings
 * test at the end needs no socket and reads limits from JSON.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "standins/server/http_listener.h"
#include "support/raw_http_client.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// A listener whose handler writes back what it was asked.
class HttpListenerTest : public testing::Test {
protected:
    // Port 0 lets the system choose a free port, which Ask reads from Listener. Ask has nothing to
    // connect to before this has run.
    void Listen(HttpListenerSettings settings, HttpListener::BodyLimit limit = {}) {
        Listener = std::make_unique<HttpListener>(
            "127.0.0.1", 0, settings,
            [](ServerRequest request) {
                std::string fields;
                for (const auto& [name, value] : request.Fields)
                    fields += fmt::format("{}={};", name, value);
                // An empty part still leaves its separator: a PUT without fields and with the body
                // `abc` gives `3  3 abc`, with two spaces after the method number. The length
                // stands apart from the body, so that a body left unread differs from one that was
                // empty.
                return HttpResponse{.Headers = {{"X-Path", request.Path}},
                                    .Body = fmt::format("{} {} {} {}", static_cast<int>(request.Method), fields,
                                                        request.BodyLength, request.Body)};
            },
            std::move(limit));
    }

    // Every call is a connection of its own, and the client is a temporary that closes at the end
    // of the statement.
    std::string Ask(std::string_view request, const char* from = "127.0.0.1") const {
        return RawHttpClient(Listener->Port(), from).Ask(request);
    }

    std::unique_ptr<HttpListener> Listener;
};

TEST_F(HttpListenerTest, ReadsTheRequestItsFieldsAndItsBodyAndAnswersOnce) {
    Listen({});
    // A plus stays a plus in the path but stands for a space in the query: hence `/a b+c` beside
    // `q=1 2`.
    const std::string answer = Ask("POST /a%20b+c?q=1+2 HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                   "Content-Length: 7\r\n\r\nf=3&g=4");
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(answer, HasSubstr("X-Path: /a b+c\r\n"));
    EXPECT_THAT(answer, HasSubstr("Connection: close\r\n"));
    EXPECT_THAT(answer, testing::EndsWith("\r\n\r\n2 f=3;g=4;q=1 2; 7 f=3&g=4")) << "the form first, then the query";

    const std::string head = Ask("HEAD /h HTTP/1.1\r\n\r\n");
    // The body would be the method digit, two spaces around no fields, the length 0 and a last
    // space: five characters, announced but not sent.
    EXPECT_THAT(head, HasSubstr("Content-Length: 5\r\n"));
    EXPECT_THAT(head, testing::EndsWith("\r\n\r\n")) << "no body after the head";

    // A client that waits before it sends its body is told to go on.
    const RawHttpClient waiting(Listener->Port());
    waiting.Send("PUT /p HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n");
    // The body goes out after this line, so the listener has to answer from the head alone.
    EXPECT_EQ(waiting.ReadSome(), "HTTP/1.1 100 Continue\r\n\r\n");
    waiting.Send("abc");
    EXPECT_THAT(waiting.ReadAll(), testing::EndsWith("3  3 abc"));
}

TEST_F(HttpListenerTest, RefusesWhatItCannotReadWithItsStatus) {
    // A header of 300 bytes exceeds 200 whether or not its line ever ends, so both X-Long cases
    // give 431. The 413 case announces 70000000 bytes and sends 5000, so its answer cannot wait
    // for the rest.
    Listen({.MaxHeaderBytes = 200, .MaxBodyBytes = 1000});
    const struct {
        std::string Request;
        std::string Status;
    } cases[] = {
        {"GARBLE\r\n\r\n", "400"},
        {"GET nowhere HTTP/1.1\r\n\r\n", "400"},
        {"GET / HTTP/1.1\r\nNo colon\r\n\r\n", "400"},
        {"POST / HTTP/1.1\r\nContent-Length: -4\r\n\r\n", "400"},
        {"POST / HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nab", "400"},
        {"DELETE / HTTP/1.1\r\n\r\n", "501"},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", "501"},
        {"GET / HTTP/1.1\r\nX-Long: " + std::string(300, 'x') + "\r\n\r\n", "431"},
        {"GET / HTTP/1.1\r\nX-Long: " + std::string(300, 'x'), "431"},
        {"POST / HTTP/1.1\r\nContent-Length: 70000000\r\n\r\n" + std::string(5000, 'b'), "413"},
    };
    for (const auto& [request, status] : cases)
        EXPECT_THAT(Ask(request), StartsWith("HTTP/1.1 " + status)) << request.substr(0, 60);
}

TEST_F(HttpListenerTest, ABodyOverItsRoutesLimitReachesTheHandlerUnread) {
    // Twenty bytes exceed the 10 of `/small` and fit the 1000 of `/large`. The handler runs in
    // both cases and sees the length 20, but for `/small` the echo ends where the body would
    // begin.
    Listen({}, [](const ServerRequest& request) { return request.Path == "/small" ? 10 : 1000; });
    EXPECT_THAT(Ask("POST /small HTTP/1.1\r\nContent-Length: 20\r\n\r\n01234567890123456789"),
                testing::EndsWith("2  20 "));
    EXPECT_THAT(Ask("POST /large HTTP/1.1\r\nContent-Length: 20\r\n\r\n01234567890123456789"),
                testing::EndsWith("2  20 01234567890123456789"));
}

TEST_F(HttpListenerTest, SlowClientsHoldNoWorkerAndAreLetGoWhenTheirTimeIsUp) {
    // With a single worker, one half-sent request that occupied it would hold up each quick
    // request below.
    Listen({.Workers = 1, .RequestSeconds = 0.5});
    std::vector<std::unique_ptr<RawHttpClient>> slow;
    for (int index = 0; index < 30; ++index) {
        // From another address than Ask's default, so that these thirty do not count against the
        // quick requests.
        slow.push_back(std::make_unique<RawHttpClient>(Listener->Port(), "127.0.0.2"));
        slow.back()->Send("GET /slow HTTP/1.1\r\nHo");
    }
    for (int index = 0; index < 20; ++index)
        EXPECT_THAT(Ask("GET /quick HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 200")) << index;
    // ReadAll runs to the end of the connection, so this also shows that the listener closes it.
    for (const auto& client : slow)
        EXPECT_THAT(client->ReadAll(), StartsWith("HTTP/1.1 408"));
}

TEST_F(HttpListenerTest, CapsTheConnectionsFromOneAddressAndInAll) {
    Listen({.MaxConnections = 3, .MaxConnectionsPerAddress = 2});
    std::vector<std::unique_ptr<RawHttpClient>> held;
    for (const char* from : {"127.0.0.2", "127.0.0.2", "127.0.0.3"}) {
        held.push_back(std::make_unique<RawHttpClient>(Listener->Port(), from));
        held.back()->Send("GET /held HTTP/1.1\r\n");
    }
    // Each is taken in turn, so the later ones see the earlier.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(Ask("GET / HTTP/1.1\r\n\r\n", "127.0.0.4"), StartsWith("HTTP/1.1 503")) << "three in all";
    held.pop_back();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(Ask("GET / HTTP/1.1\r\n\r\n", "127.0.0.2"), StartsWith("HTTP/1.1 503")) << "two from there";
    EXPECT_THAT(Ask("GET / HTTP/1.1\r\n\r\n", "127.0.0.4"), StartsWith("HTTP/1.1 200"));
    held.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(Ask("GET / HTTP/1.1\r\n\r\n", "127.0.0.2"), StartsWith("HTTP/1.1 200")) << "their places freed";
}

TEST_F(HttpListenerTest, TwoAddressesCannotHoldTheOthersOutAndARefusedClientReadsItsAnswerWhole) {
    Listen({});
    std::vector<std::unique_ptr<RawHttpClient>> flood;
    for (const char* from : {"127.0.0.2", "127.0.0.3"}) {
        // Half of the default total from each of two addresses: without a lower cap per address
        // they would leave at most one place.
        for (size_t index = 0; index < HttpListenerSettings().MaxConnections / 2; ++index) {
            flood.push_back(std::make_unique<RawHttpClient>(Listener->Port(), from));
            flood.back()->Send("GET /held HTTP/1.1\r\n");
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_THAT(Ask("GET / HTTP/1.1\r\n\r\n", "127.0.0.4"), StartsWith("HTTP/1.1 200"));

    // Kept in a variable because IsReset is asked after the answer. Closing a TCP socket with
    // unread input resets the connection, which can cost the client the answer.
    const RawHttpClient refused(Listener->Port(), "127.0.0.2");
    const std::string answer = refused.Ask("GET / HTTP/1.1\r\n\r\n");
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(answer, testing::EndsWith("\r\n\r\nService Unavailable"));
    EXPECT_FALSE(refused.IsReset()) << "its request was read before the connection closed";
}

TEST(HttpListenerSettingsTest, ComeFromTheConfigurationAndRefuseWhatIsNoLimit) {
    const HttpListenerSettings settings = HttpListenerSettings::Of(
        Json::Parse(R"({"HttpServer":{"Workers":2,"RequestSeconds":0.5,"MaxConnectionsPerAddress":9}})"));
    EXPECT_EQ(settings.Workers, 2u);
    EXPECT_EQ(settings.RequestSeconds, 0.5);
    EXPECT_EQ(settings.MaxConnectionsPerAddress, 9u);
    // A member that the configuration leaves out keeps its default.
    EXPECT_EQ(settings.MaxConnections, HttpListenerSettings().MaxConnections);
    const struct {
        // The value of `HttpServer` alone; the loop wraps it in the outer object.
        const char* Config;
        const char* Message;
    } refused[] = {
        {R"({"Workers":0})", "HttpServer.Workers: expected a whole number from 1 to 256, found 0"},
        {R"({"Workers":100000})", "HttpServer.Workers: expected a whole number from 1 to 256, found 100000"},
        {R"({"MaxConnections":1.5})", "HttpServer.MaxConnections: expected a whole number from 1 to"},
        {R"({"MaxBodyBytes":"64M"})", "HttpServer.MaxBodyBytes: expected a whole number from 1 to"},
        {R"({"RequestSeconds":-1})", "HttpServer.RequestSeconds: expected a number above 0 and at most 3600, found -1"},
        {R"({"RequestSeconds":1e308})", "HttpServer.RequestSeconds: expected a number above 0 and at most 3600"},
        {R"({"Worker":2})", "HttpServer.Worker is no setting"},
        {R"([2])", "HttpServer: expected an object, found an array"},
    };
    for (const auto& [config, message] : refused)
        EXPECT_THAT([&] { HttpListenerSettings::Of(Json::Object({{"HttpServer", Json::Parse(config)}})); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)))
            << config;
}

} // namespace
} // namespace TansyBrook
