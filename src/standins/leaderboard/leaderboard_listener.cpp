/*
 * Puts an HTTP listener in front of a shared leaderboard server. Each request is stamped with the
 * system clock, a POST goes to the server's Answer, and the reply carries that same moment as its
 * Date header. One thread may block in Wait until another calls Stop; Stop and the destructor both
 * end in Close.
 */
#include "standins/leaderboard/leaderboard_listener.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "standins/leaderboard/leaderboard_server.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr const char* Host = "127.0.0.1";

DateTime MachineNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(
                                       std::chrono::duration_cast<std::chrono::milliseconds>(since).count()));
}

} // namespace

class LeaderboardListener::Listener final {
public:
    // The handlers read the member _server, not the moved-from parameter, so _server must stay
    // declared before _http.
    Listener(std::shared_ptr<LeaderboardServer> server, int port, const HttpListenerSettings& settings)
        : _server(std::move(server)),
          _http(
              Host, port, settings, [this](ServerRequest request) { return Serve(std::move(request)); },
              [limit = _server->Settings().MaxRequestBytes](const ServerRequest&) { return limit; }) {}

    int Port() const { return _http.Port(); }

    void Wait() {
        std::unique_lock lock(_mutex);
        _stopped.wait(lock, [this] { return _isStopped; });
    }

    void Close() {
        {
            // Set under the mutex, so that a waiter between its check and its sleep cannot miss
            // the wake-up. The flag never goes back, so a later Wait returns at once.
            const std::lock_guard lock(_mutex);
            _isStopped = true;
        }
        _stopped.notify_all();
        // Waiters are woken first, so Wait can return while this is still running.
        _http.Stop();
    }

private:
    HttpResponse Serve(ServerRequest request) {
        request.Now = MachineNow();
        HttpResponse answer{.Status = 404};
        // A POST to "/time" goes to the server too; only other methods get the bare date.
        if (request.Method == HttpMethod::Post)
            answer = _server->Answer(request);
        else if (request.Path == LocalServer::TimePath)
            answer = {};
        answer.Headers.emplace_back("Date", request.Now.ToHttp());
        return answer;
    }

    std::shared_ptr<LeaderboardServer> _server;
    std::mutex _mutex;
    std::condition_variable _stopped;
    bool _isStopped = false;
    // Last, so that it stops before what its handler uses is gone.
    HttpListener _http;
};

LeaderboardListener::LeaderboardListener(std::shared_ptr<LeaderboardServer> server, int port,
                                         const HttpListenerSettings& settings)
    : _listener(std::make_unique<Listener>(std::move(server), port, settings)) {}

LeaderboardListener::~LeaderboardListener() {
    _listener->Close();
}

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
