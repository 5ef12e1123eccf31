#include "standins/leaderboard/leaderboard_listener.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <httplib.h>

#include "standins/leaderboard/leaderboard_server.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr const char* Host = "127.0.0.1";
/// Longer requests are cut off by the library itself.
constexpr size_t MaxRequestBytes = 64 << 20;

DateTime MachineNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(
                                       std::chrono::duration_cast<std::chrono::milliseconds>(since).count()));
}

} // namespace

class LeaderboardListener::Listener final : public httplib::Server {
public:
    Listener(std::shared_ptr<LeaderboardServer> server, int port, size_t workers) : _server(std::move(server)) {
        new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
        set_tcp_nodelay(true);
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(1);
        set_payload_max_length(MaxRequestBytes);
        Get(std::string(LocalServer::TimePath), [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Date", MachineNow().ToHttp());
        });
        Post(".*", [this](const httplib::Request& raw, httplib::Response& response,
                          const httplib::ContentReader& read) { Serve(raw, read, response); });
        _port = port == 0 ? bind_to_any_port(Host) : (bind_to_port(Host, port) ? port : -1);
        if (_port <= 0)
            throw std::runtime_error("The leaderboard cannot listen on 127.0.0.1");
        ::listen(svr_sock_, SOMAXCONN);
        _thread = std::thread([this] { listen_after_bind(); });
    }

    ~Listener() override { Close(); }

    int Port() const { return _port; }

    void Wait() {
        std::unique_lock lock(_mutex);
        _stopped.wait(lock, [this] { return _isStopped; });
    }

    void Close() {
        {
            const std::lock_guard lock(_mutex);
            _isStopped = true;
        }
        _stopped.notify_all();
        if (!_thread.joinable())
            return;
        const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(socket, SHUT_RDWR);
        _thread.join();
        close(socket);
    }

private:
    void Serve(const httplib::Request& raw, const httplib::ContentReader& read, httplib::Response& response) {
        ServerRequest request{.Method = HttpMethod::Post,
                              .Path = raw.path,
                              .Headers = {raw.headers.begin(), raw.headers.end()},
                              .Now = MachineNow()};
        // Keeps one byte past the limit, so that the board sees that the request is too long without holding it all.
        const size_t limit = _server->Settings().MaxRequestBytes + 1;
        read([&](const char* bytes, size_t count) {
            request.Body.append(bytes, std::min(count, limit - request.Body.size()));
            return true;
        });
        if (raw.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
            request.Fields = DecodeForm(request.Body);
        const HttpResponse answer = _server->Answer(request);
        response.status = answer.Status;
        response.headers.insert(answer.Headers.begin(), answer.Headers.end());
        response.body = answer.Body;
        response.set_header("Date", request.Now.ToHttp());
    }

    std::shared_ptr<LeaderboardServer> _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _stopped;
    bool _isStopped = false;
};

LeaderboardListener::LeaderboardListener(std::shared_ptr<LeaderboardServer> server, int port, size_t workers)
    : _listener(std::make_unique<Listener>(std::move(server), port, workers)) {}

LeaderboardListener::~LeaderboardListener() = default;

int LeaderboardListener::Port() const {
    return _listener->Port();
}

void LeaderboardListener::Wait() {
    _listener->Wait();
}

void LeaderboardListener::Stop() {
    _listener->Close();
}

} // namespace TansyBrook
