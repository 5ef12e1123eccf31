#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

/// What a route of the local server is asked.
struct ServerRequest {
    /// The first field of that name; empty when there is none.
    std::string Field(std::string_view name) const;

    HttpMethod Method = HttpMethod::Get;
    /// Decoded, and without the query. It comes from outside: check it before it names a file.
    std::string Path;
    HttpHeaders Headers;
    std::string Body;
    /// Those of a form body, then those of the query.
    FormFields Fields;
    /// The server's time, which is the game's device clock.
    DateTime Now;
};

/// The one HTTP server that stands in for all the game's back ends. It listens on a free port of 127.0.0.1 from the
/// moment its address is first asked for until the game ends. Every answer carries a Date header.
class LocalServer final : public virtual Object {
public:
    /// Runs on the server's threads, several at once, so it must touch no Object. An error becomes status 500.
    using Handler = std::function<HttpResponse(const ServerRequest&)>;

    /// Answers with nothing but the date.
    static constexpr std::string_view TimePath = "/time";

    LocalServer();
    ~LocalServer() override;

    /// Serves `path` or, when it ends in "/", everything below it. A Get route also answers HEAD, and the latest route
    /// that matches wins. Adding one does not start the server.
    void AddRoute(HttpMethod method, std::string_view path, Handler handler);

    /// The full address of a path, which begins with "/".
    std::string Url(std::string_view path);
    /// The address that the configuration file gives under that name, or else Url(path).
    std::string ConfiguredUrl(std::string_view configName, std::string_view path);

    void Dispose() override;

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
};

void InstallLocalServer(Container& container);

} // namespace TansyBrook
