#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "standins/server/http_listener.h"

namespace TansyBrook {

/// The one HTTP server that stands in for all the game's back ends. It listens on a free port of 127.0.0.1 from the
/// moment its address is first asked for until the game ends. Every answer carries a Date header. It takes its
/// requests as the configuration's "HttpServer" says (HttpListenerSettings).
class LocalServer final : public virtual Object {
public:
    /// Runs on the server's threads, several at once, so it must touch no Object. An error becomes status 500.
    using Handler = std::function<HttpResponse(const ServerRequest&)>;

    /// Answers with nothing but the date.
    static constexpr std::string_view TimePath = "/time";

    LocalServer();
    ~LocalServer() override;

    /// Serves `path` or, when it ends in "/", everything below it. A Get route also answers HEAD, and the latest route
    /// that matches wins. Adding one does not start the server. A request whose body is longer than `maxBodyBytes`
    /// reaches the handler without it, unread (ServerRequest::BodyLength). While `isHeldOnPurpose` says so, as a fault
    /// that a test makes, the route's requests keep to their time-outs in a stepped game too (Http::ServeInGame).
    void AddRoute(HttpMethod method, std::string_view path, Handler handler,
                  size_t maxBodyBytes = std::numeric_limits<size_t>::max(), std::function<bool()> isHeldOnPurpose = {});

    /// The full address of a path, which begins with "/".
    std::string Url(std::string_view path);
    /// The address that the configuration file gives under that name, or else Url(path).
    std::string ConfiguredUrl(std::string_view configName, std::string_view path);

    void Dispose() override;

private:
    class Listener;

    std::shared_ptr<Listener> _listener;
};

void InstallLocalServer(Container& container);

} // namespace TansyBrook
