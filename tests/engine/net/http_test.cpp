/*
 * Sends requests through Http::Send to a local server and checks the response that comes back. A
 * test first adds routes to the fixture's server, then sends to a URL built from it and awaits the
 * answer. Failures are read from the response's Error and Status, not caught as exceptions. Where
 * a peer must hang or must not be the game's own server, a LoopbackSocket takes its place.
 */
#include "engine/net/http.h"

#include <atomic>
#include <thread>

#include "standins/server/local_server.h"
#include "support/loopback_socket.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;

class HttpTest : public ServicesTest {
protected:
    // The handler keeps its own copy of the response, so it can answer repeated requests after the
    // caller's argument is gone.
    void Serve(std::string_view path, HttpResponse response) {
        Server->AddRoute(HttpMethod::Get, path, [response](const ServerRequest&) { return response; });
    }
    HttpResponse Get(std::string_view path) { return Await(Http::Send({.Url = Server->Url(path)})); }

    Weak<LocalServer> Server = Resolve<LocalServer>();
};

TEST_F(HttpTest, CarriesLargeFormsHeadersAndProgress) {
    Server->AddRoute(HttpMethod::Post, "/echo", [](const ServerRequest& request) {
        return HttpResponse{.Headers = {{"X-Seen", FindHeader(request.Headers, "x-sent") + request.Field("q")}},
                            .Body = request.Field("state")};
    });
    // The length of 7 is given because the literal holds a null byte, at which a plain C string
    // would end. The other characters would break the form if they were not escaped.
    const std::string state = std::string(300'000, 'x') + std::string("&=+ %\0\xff", 7);
    HttpRequest request = HttpRequest::Form(Server->Url("/echo?q=2"), {{"state", state}});
    request.Headers.emplace_back("X-Sent", "1");
    request.Progress = std::make_shared<HttpProgress>();

    const HttpResponse response = Await(Http::Send(request));
    EXPECT_EQ(response.Error, "");
    // Compared outside EXPECT_EQ so that a mismatch does not print two strings of 300,007 bytes.
    EXPECT_TRUE(response.Body == state);
    // "1" comes from the request's header and "2" from its query, while "state" travels in the
    // form. The lower-case names also show that the lookup ignores case.
    EXPECT_EQ(FindHeader(response.Headers, "x-seen"), "12");
    EXPECT_EQ(request.Progress->Fraction(), 1);
}

TEST_F(HttpTest, FindsTheLatestRouteAndFollowsRedirects) {
    // A path ending in a slash serves what lies below it, here /files/a/b. The later, exact route
    // wins for /files/moved, and /filesystem matches neither.
    Serve("/files/", {.Body = "any"});
    Serve("/files/moved", {.Status = 302, .Headers = {{"Location", "/files/a/b"}}});
    EXPECT_EQ(Get("/files/moved").Body, "any");
    EXPECT_EQ(Get("/filesystem").Status, 404);
}

TEST_F(HttpTest, ReportsEveryFailureInTheResponse) {
    Server->AddRoute(HttpMethod::Get, "/broken", [](auto&) -> HttpResponse { throw std::runtime_error("secret"); });
    const HttpResponse broken = Get("/broken");
    EXPECT_THAT(broken.Error, HasSubstr("500"));
    EXPECT_EQ(broken.Body, "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("secret")));

    Serve("/text", {.Body = "some text"});
    Serve("/local", {.Status = 302, .Headers = {{"Location", "file:///etc/passwd"}}});
    // In turn: a file URL, a redirect to one, nine bytes of body against a limit of four, and a
    // header value whose line break would start a second header.
    for (const HttpRequest& request : std::vector<HttpRequest>{
             {.Url = "file:///etc/passwd"},
             {.Url = Server->Url("/local")},
             {.Url = Server->Url("/text"), .MaxResponseBytes = 4},
             {.Url = Server->Url("/text"), .Headers = {{"A", "b\r\nC: d"}}},
         })
        EXPECT_FALSE(Await(Http::Send(request)).IsSuccess()) << request.Url;
}

TEST_F(HttpTest, ReachesThisMachineWithoutAProxy) {
    const LoopbackSocket proxy;
    const char* before = std::getenv("http_proxy");
    // Copied before setenv, which may overwrite the memory that getenv pointed to.
    const std::string restored = before ? before : "";
    setenv("http_proxy", proxy.Url().c_str(), 1);
    EXPECT_EQ(Get(LocalServer::TimePath).Error, "");
    setenv("http_proxy", restored.c_str(), 1);
}

TEST_F(HttpTest, CancellingOrTearingDownAbortsARequestThatHangs) {
    const LoopbackSocket server;
    server.Hang();
    // An hour's time-out cannot end the request within the test, so only the cancelling or the
    // teardown can.
    const HttpRequest request{.Url = server.Url(), .TimeoutSeconds = 3600};
    const CancellationSource source;
    const Task<> cancelled = Http::Send(request, source.Token());
    source.Cancel();
    EXPECT_TRUE(Await(WasCancelled(cancelled)));

    Http::Send(request);
    Restart();
}

TEST_F(HttpTest, ASteppedGameWaitsForItsOwnServerHoweverSlowTheMachineIs) {
    // As a loaded machine makes the game's own server late, while the stepped clock stands still.
    const LocalServer::Handler late = [](const ServerRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return HttpResponse{.Body = "late"};
    };
    const auto isHeld = std::make_shared<std::atomic<bool>>(false);
    Server->AddRoute(HttpMethod::Get, "/late", late, 1024, [isHeld] { return isHeld->load(); });
    // The handler sleeps for 0.4 s, eight times this limit, so the first answer arrives only if
    // the time-out waits for the server.
    const HttpRequest request{.Url = Server->Url("/late?q=1"), .TimeoutSeconds = 0.05};
    const HttpResponse answer = Await(Http::Send(request));
    EXPECT_EQ(answer.Error, "");
    EXPECT_EQ(answer.Body, "late");

    // A route that holds its requests on purpose, and a server that the game does not run, keep to the time-out.
    *isHeld = true;
    EXPECT_THAT(Await(Http::Send(request)).Error, HasSubstr("timed out"));
    const LoopbackSocket elsewhere;
    elsewhere.Hang();
    EXPECT_THAT(Await(Http::Send({.Url = elsewhere.Url(), .TimeoutSeconds = 0.05})).Error, HasSubstr("timed out"));
}

TEST_F(HttpTest, TheServerStopsEvenStraightAfterItsStart) {
    for (int run = 0; run < 20; ++run) {
        // Kept as a string because the restart takes away the server that made it.
        const std::string url = Resolve<LocalServer>()->Url(LocalServer::TimePath);
        Restart();
        // The system may hand the freed port straight to the next game's server.
        if (Resolve<LocalServer>()->Url(LocalServer::TimePath) == url)
            continue;
        EXPECT_EQ(Await(Http::Send({.Url = url})).Status, 0);
    }
}

} // namespace
} // namespace TansyBrook
