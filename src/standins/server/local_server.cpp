#include "standins/server/local_server.h"

#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/game.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr size_t WorkerCount = 4;
constexpr size_t MaxRequestBytes = 64 << 20;

struct Route {
    bool Matches(const ServerRequest& request) const {
        return Method == (request.Method == HttpMethod::Head ? HttpMethod::Get : request.Method) &&
               (Path.ends_with('/') ? request.Path.starts_with(Path) : request.Path == Path);
    }

    HttpMethod Method;
    std::string Path;
    LocalServer::Handler Handler;
};

} // namespace

class LocalServer::Listener final : httplib::Server {
public:
    ~Listener() override { Stop(); }

    void Add(Route route) {
        const std::lock_guard lock(_mutex);
        _routes.push_front(std::move(route));
    }

    int Port() {
        if (_port <= 0)
            Start();
        return _port;
    }

    void Stop() {
        if (!_thread.joinable())
            return;
        // The library's own stop() does nothing until the thread has begun to accept.
        const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(socket, SHUT_RDWR);
        _thread.join();
        close(socket);
    }

private:
    void Start() {
        new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
        set_socket_options([](socket_t) {}); // By default the port could be shared with another running game.
        set_tcp_nodelay(true);
        set_keep_alive_max_count(1); // A connection left open would hold up Stop.
        set_keep_alive_timeout(1);
        set_payload_max_length(MaxRequestBytes);
        Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request.method == "HEAD" ? HttpMethod::Head : HttpMethod::Get, request, {}, response);
        });
        Post(".*", ServeWithBody(HttpMethod::Post));
        Put(".*", ServeWithBody(HttpMethod::Put));

        _port = bind_to_any_port(Host);
        if (_port <= 0)
            throw std::runtime_error(fmt::format("The local server cannot listen on {}", Host));
        ::listen(svr_sock_, SOMAXCONN); // With the library's backlog of five, a burst of requests waits for seconds.
        _thread = std::thread([this] { listen_after_bind(); });
    }

    /// Reads the body itself, since the library refuses forms of more than 8 KB.
    HandlerWithContentReader ServeWithBody(HttpMethod method) {
        return [this, method](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&](const char* bytes, size_t count) {
                return body.append(bytes, count).size() <= MaxRequestBytes;
            };
            if (!request.is_multipart_form_data() && read(append))
                Serve(method, request, std::move(body), response);
            else
                response.status = 400;
        };
    }

    void Serve(HttpMethod method, const httplib::Request& raw, std::string body, httplib::Response& response) {
        ServerRequest request{.Method = method,
                              .Path = raw.path,
                              .Headers = {raw.headers.begin(), raw.headers.end()},
                              .Body = std::move(body),
                              .Now = DateTime::UnixEpoch().AddSeconds(_clock->UnixSeconds())};
        if (raw.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
            request.Fields = DecodeForm(request.Body);
        request.Fields.insert(request.Fields.end(), raw.params.begin(), raw.params.end());

        HttpResponse answer{.Status = 500};
        Console::Guard([&] { answer = HandlerOf(request)(request); });
        response.status = answer.Status;
        response.body = std::move(answer.Body);
        response.headers.insert(answer.Headers.begin(), answer.Headers.end());
        if (!response.has_header("Date"))
            response.set_header("Date", request.Now.ToHttp());
    }

    LocalServer::Handler HandlerOf(const ServerRequest& request) {
        const std::lock_guard lock(_mutex);
        for (const Route& route : _routes) {
            if (route.Matches(request))
                return std::ref(route.Handler);
        }
        return [](const ServerRequest&) { return HttpResponse{.Status = 404}; };
    }

    const std::shared_ptr<const Clock> _clock = Game::Current().Options().DeviceClock;
    std::mutex _mutex;
    /// The latest first; a route never moves once it is in.
    std::deque<Route> _routes;
    int _port = 0;
    std::thread _thread;
};

std::string ServerRequest::Field(std::string_view name) const {
    const auto found = std::ranges::find(Fields, name, &FormFields::value_type::first);
    return found == Fields.end() ? "" : found->second;
}

LocalServer::LocalServer() : _listener(std::make_unique<Listener>()) {
    AddRoute(HttpMethod::Get, TimePath, [](const ServerRequest&) { return HttpResponse(); });
}

LocalServer::~LocalServer() = default;

void LocalServer::AddRoute(HttpMethod method, std::string_view path, Handler handler) {
    _listener->Add({method, std::string(path), std::move(handler)});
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
