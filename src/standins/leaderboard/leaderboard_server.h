#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/net/http.h"
#include "runtime/data/database.h"
#include "runtime/data/json.h"
#include "runtime/objects/object.h"
#include "standins/leaderboard/leaderboard_settings.h"

namespace Engine {
class Container;
class JsonWriter;
} // namespace Engine

namespace TansyBrook {

class LocalServer;
struct ServerRequest;

/// What a broken server does in place of an answer, so that the game can be played against one.
enum class LeaderboardFault {
    None,
    /// Every request is turned away with 503.
    Refuses,
    /// Every request is held unanswered for longer than the game waits.
    Hangs,
    /// Every request gets a 200 whose body is cut off in the middle of its JSON.
    Garbles,
};

/// Stands in for the leagues' leaderboard server. Seasons of one length follow each other from a fixed start; a
/// registration puts the player into a room of their league for the running season, which bots fill up to its size; at
/// the season's end the room's zones decide who moves up or down. Every board keeps its own players in one SQLite file,
/// and every statistic it answers for is committed before the answer leaves.
class LeaderboardServer {
public:
    /// The end points below each board's path, as the game's client names them.
    static constexpr std::string_view Endpoints[] = {"/registration", "/save", "/load", "/delete", "/config"};

    /// Serves every board's end points on the game's local server. The file is opened by the first request, which
    /// moves a damaged one aside, with an error on the console, and starts every board afresh.
    static std::shared_ptr<LeaderboardServer> AddRoutes(LocalServer& server, LeaderboardSettings settings);

    explicit LeaderboardServer(LeaderboardSettings settings);
    ~LeaderboardServer();

    /// Opens the file now, for a server that must not start on a damaged one: that file is left as it is, and the
    /// DamagedDatabaseError names it.
    void Open();

    /// Answers one end point of the board at `boardPath`. Any thread may call it, several at once.
    HttpResponse Answer(std::string_view boardPath, std::string_view endpoint, const ServerRequest& request);
    /// Answers a request whose path is a board's path and an end point; anything else is not found.
    HttpResponse Answer(const ServerRequest& request);

    const LeaderboardSettings& Settings() const { return _settings; }
    /// Every board meets the fault from the next request on, until None; what is kept stays as it was. A request that
    /// is being held is let go at once. Any thread.
    void SetFault(LeaderboardFault fault);
    LeaderboardFault Fault() const;
    /// How many requests have come to the board at `boardPath`, answered or not, since the server was made. Any thread.
    int64_t RequestsTo(std::string_view boardPath) const;

private:
    struct Room;
    struct Bot;
    struct Row;
    struct Call;

    /// Opens the file and readies its tables, unless that was done. The caller holds _mutex.
    void OpenFile();
    /// The same, but a damaged file is moved aside and a new one begun.
    void OpenAfresh();

    Json Register(const Call& call);
    Json Save(const Call& call);
    Json Load(const Call& call);
    Json Delete(const Call& call);
    Json Config(const Call& call);

    int SeasonAt(DateTime moment) const;
    DateTime SeasonBegins(int season) const;
    Json SeasonJson(int season) const;
    int LeagueCount() const;
    /// The league that the row at this 0-based place of a closed room goes to.
    int NextLeague(int league, size_t place) const;

    std::optional<Room> FindRoom(const Call& call, int64_t id);
    Room RoomFor(const Call& call, int season, int league);
    /// The players of a room, in no order. Rooms are kept in memory as the file has them.
    std::vector<Row> Players(const Call& call, const Room& room);
    /// Writes a player's row into the room kept in memory, once the file has it.
    void Remember(const Room& room, const Row& player);
    /// The players and bots of a room in their order, as they stand at the moment, or at the end of a closed season.
    std::vector<Row> Rows(const Call& call, const Room& room, bool isClosed);
    std::vector<Row> WithBots(std::vector<Row> players, const Room& room, bool isClosed, DateTime now);
    /// The bots of a room, in the order they give up their places to players; each follows from the room alone.
    std::vector<Bot> BotsOf(const Room& room);
    void WriteRows(JsonWriter& writer, const Room& room, const std::vector<Row>& rows, bool isClosed) const;
    /// Where the player's last closed season sends them; the lowest league for a newcomer.
    int LeagueOf(const Call& call, const std::string& player, int season);
    void Record(const Call& call, std::string_view kind, const Room& room, int rawScore, int score);
    /// Keeps the signature of a checked report that was not taken, so that no board takes it later. The caller holds
    /// _mutex; the answer is a 500 when the file cannot keep it.
    std::optional<HttpResponse> Spend(const Call& call);
    /// The fault this request meets, after holding it while the server hangs.
    LeaderboardFault MeetFault();

    LeaderboardSettings _settings;
    mutable std::mutex _faultMutex;
    std::condition_variable _faultChanged;
    LeaderboardFault _fault = LeaderboardFault::None;
    std::mutex _mutex;
    std::unique_ptr<Database> _database;
    std::unordered_map<int64_t, std::vector<Row>> _players;
    mutable std::mutex _requestsMutex;
    std::map<std::string, int64_t, std::less<>> _requests;
    std::mutex _botsMutex;
    std::unordered_map<int64_t, std::vector<Bot>> _bots;
};

/// The game's own leaderboard, for the driver to break and mend while it plays. Its end mends it, so that no held
/// request keeps the local server from stopping.
class LeaderboardOutage final : public virtual Object {
public:
    explicit LeaderboardOutage(std::shared_ptr<LeaderboardServer> server) : _server(std::move(server)) {}

    void SetFault(LeaderboardFault fault) { _server->SetFault(fault); }
    LeaderboardFault Fault() const { return _server->Fault(); }
    int64_t RequestsTo(std::string_view boardPath) const { return _server->RequestsTo(boardPath); }
    void Dispose() override { _server->SetFault(LeaderboardFault::None); }

private:
    std::shared_ptr<LeaderboardServer> _server;
};

/// Serves the leaderboard from the game's local server, with the running game's settings.
void InstallLeaderboardServer(Engine::Container& container);

} // namespace TansyBrook
