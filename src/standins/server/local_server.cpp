#include "standins/server/local_server.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

constexpr const char* Host = "127.0.0.1";

struct Route {
    bool Matches(const ServerRequest& request) const {
        return Method == (request.Method == HttpMethod::Head ? HttpMethod::Get : request.Method) &&
               Covers(request.Path);
    }
    bool Covers(std::string_view path) const { return Path.ends_with('/') ? path.starts_with(Path) : path == Path; }

    HttpMethod Method;
    std::string Path;
    LocalServer::Handler Handler;
    size_t MaxBodyBytes;
    std::function<bool()> IsHeldOnPurpose;
};

} // namespace

class LocalServer::Listener final : public std::enable_shared_from_this<Listener> {
public:
    explicit Listener(HttpListenerSettings settings) : _settings(settings) {}
    ~Listener() { Stop(); }

    void Add(Route route) {
        const std::lock_guard lock(_mutex);
        _routes.push_front(std::move(route));
    }

    int Port() {
        if (!_listener) {
            _listener = std::make_unique<HttpListener>(
                Host, 0, _settings, [this](ServerRequest request) { return Serve(std::move(request)); },
                [this](const ServerRequest& request) {
                    const Route* route = RouteOf(request);
                    return route ? route->MaxBodyBytes : std::numeric_limits<size_t>::max();
                });
            // Held weakly: a request that the game's teardown makes after the server has gone goes nowhere.
            Http::ServeInGame([self = weak_from_this(),
                               origin = fmt::format("http://{}:{}/", Host, _listener->Port())](const std::string& url) {
                const std::shared_ptr<Listener> listener = self.lock();
                return listener && url.starts_with(origin) && listener->AnswersAtOnce(url.substr(origin.size() - 1));
            });
        }
        return _listener->Port();
    }

    void Stop() {
        if (_listener)
            _listener->Stop();
    }

private:
    HttpResponse Serve(ServerRequest request) {
        request.Now = DateTime::UnixEpoch().AddSeconds(_clock->UnixSeconds());
        HttpResponse answer{.Status = 500};
        Console::Guard([&] {
            const Route* route = RouteOf(request);
            answer = route ? route->Handler(request) : HttpResponse{.Status = 404};
        });
        if (FindHeader(answer.Headers, "Date").empty())
            answer.Headers.emplace_back("Date", request.Now.ToHttp());
        return answer;
    }

    /// Whether a request to this path and query goes to a route that answers it as soon as it can.
    bool AnswersAtOnce(std::string_view target) {
        const std::string_view path = target.substr(0, target.find_first_of("?#"));
        const std::lock_guard lock(_mutex);
        const auto route = std::ranges::find_if(_routes, [&](const Route& it) { return it.Covers(path); });
        return route == _routes.end() || !route->IsHeldOnPurpose || !route->IsHeldOnPurpose();
    }

    /// A route never moves once it is in, so what this points at stays.
    const Route* RouteOf(const ServerRequest& request) {
        const std::lock_guard lock(_mutex);
        for (const Route& route : _routes) {
            if (route.Matches(request))
                return &route;
        }
        return nullptr;
    }

    const HttpListenerSettings _settings;
    const std::shared_ptr<const Clock> _clock = Game::Current().Options().DeviceClock;
    std::mutex _mutex;
    /// The latest first; a route never moves once it is in.
    std::deque<Route> _routes;
    std::unique_ptr<HttpListener> _listener;
};

// The settings are read before the server first listens, so that a wrong one stops the start and names itself.
LocalServer::LocalServer()
    : _listener(std::make_shared<Listener>(HttpListenerSettings::Of(Game::Current().Options().Config))) {
    AddRoute(HttpMethod::Get, TimePath, [](const ServerRequest&) { return HttpResponse(); });
}

LocalServer::~LocalServer() = default;

void LocalServer::AddRoute(HttpMethod method, std::string_view path, Handler handler, size_t maxBodyBytes,
                           std::function<bool()> isHeldOnPurpose) {
    _listener->Add({method, std::string(path), std::move(handler), maxBodyBytes, std::move(isHeldOnPurpose)});
}

std::string LocalServer::Url(std::string_view path) {
    return fmt::format("http://{}:{}{}", Host, _listener->Port(), path);
}

std::string LocalServer::ConfiguredUrl(std::string_view configName, std::string_view path) {
    const Json configured = Game::Current().Config(configName);
    if (configured.IsNull())
        return Url(path);
    if (!configured.IsText())
        throw JsonError(fmt::format("{} of the configuration must be a text", configName));
    return configured.AsText();
}

void LocalServer::Dispose() {
    _listener->Stop();
}

void InstallLocalServer(Container& container) {
    container.Bind<LocalServer>();
}

} // namespace TansyBrook
