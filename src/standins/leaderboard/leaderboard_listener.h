#pragma once

#include <memory>

#include "standins/server/http_listener.h"

namespace TansyBrook {

class LeaderboardServer;

/// Serves a leaderboard on a port of 127.0.0.1 outside the game, with the machine's clock, and answers "/time" with
/// nothing but the date, as the game's local server does. A body longer than the board's MaxRequestBytes is refused
/// unread.
class LeaderboardListener {
public:
    /// Listens at once; port 0 takes a free one.
    LeaderboardListener(std::shared_ptr<LeaderboardServer> server, int port, const HttpListenerSettings& settings);
    ~LeaderboardListener();

    int Port() const;
    /// Returns when Stop is called.
    void Wait();
    void Stop();

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
};

} // namespace TansyBrook
