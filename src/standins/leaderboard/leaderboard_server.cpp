#include "standins/leaderboard/leaderboard_server.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "runtime/text/encoding.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/values/numbers.h"
#include "runtime/values/random.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

/// The "status" of every answer, as the game's client reads it.
enum class Status { Registered, Loaded, Saved, UserError, SeasonClosed, Error, WrongSeason, Deleted };

/// Room ids start above the integers that a double holds exactly, so that a client that reads them as doubles shows.
constexpr int64_t FirstRoomId = (int64_t{1} << 53) + 1;
/// The server writes its dates in its own zone, with the offset.
constexpr int OffsetHours = 3;
constexpr std::string_view Offset = "+03:00";
constexpr size_t MaxNicknameBytes = 64;
constexpr std::string_view BotAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";

/// The statistics that the signature covers, in the order of the signed text; "/" joins a use and a stock.
constexpr std::string_view SignedMembers[] = {"Score",      "RawScore",  "RawScoreDiff", "TimeDiff",          "CatDiff",
                                              "CatAll",     "DogDiff",   "DogAll",       "BombDiff",          "BombAll",
                                              "BucketDiff", "BucketAll", "IsDonater",    "PicturesCountDiff", "Time"};

/// A request that is refused before it reaches the board: the HTTP status and the message.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& message) : std::runtime_error(message), HttpStatus(status) {}
    int HttpStatus;
};

Json Reply(Status status, Json::Members members = {}) {
    members.emplace(members.begin(), "status", static_cast<int>(status));
    return Json::Object(std::move(members));
}

Json Refused(Status status, std::string_view message) {
    return Reply(status, {{"message", message}});
}

HttpResponse JsonResponse(int status, const Json& body) {
    return {.Status = status, .Headers = {{"Content-Type", "application/json"}}, .Body = body.Dump()};
}

std::string Dated(DateTime utc) {
    return utc.AddHours(OffsetHours).ToString("yyyy-MM-dd'T'HH:mm:ss") + std::string(Offset);
}

uint64_t Mix(uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

int64_t MillisecondsOf(DateTime moment) {
    return (moment - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

Json ArrayOf(const std::vector<int>& values) {
    Json array = Json::Array();
    for (const int value : values)
        array.Add(value);
    return array;
}

int ZoneOf(const std::vector<int>& zones, int league) {
    return zones.at(static_cast<size_t>(std::clamp(league, 0, static_cast<int>(zones.size()) - 1)));
}

} // namespace

struct LeaderboardServer::Room {
    int64_t Id = 0;
    int Season = 0;
    int League = 0;
};

struct LeaderboardServer::Row {
    std::string Id;
    std::string Nickname;
    int Score = 0;
    int64_t UpdatedMs = 0;
    bool HasSubscription = false;
};

/// One request on its way: its board, its moment and its checked fields.
struct LeaderboardServer::Call {
    const std::string& Required(std::string_view name) const {
        const auto found = std::ranges::find(Request.Fields, name, &FormFields::value_type::first);
        if (found == Request.Fields.end())
            throw Refusal(400, fmt::format("The field \"{}\" is missing", name));
        return found->second;
    }

    std::optional<std::string> Optional(std::string_view name) const {
        const auto found = std::ranges::find(Request.Fields, name, &FormFields::value_type::first);
        return found == Request.Fields.end() ? std::nullopt : std::optional(found->second);
    }

    template <class T>
    T Number(std::string_view name) const {
        const std::optional<T> number = TryParse<T>(Required(name));
        if (!number)
            throw Refusal(400, fmt::format("The field \"{}\" is not a whole number", name));
        return *number;
    }

    /// The player's id, which may not be empty.
    const std::string& Player() const {
        const std::string& id = Required("id");
        if (id.empty())
            throw Refusal(400, "The field \"id\" is empty");
        return id;
    }

    /// The statistics of "meta", checked against the signature in "key".
    Json SignedMeta(const std::string& key) const {
        Json meta;
        try {
            meta = Json::Parse(Required("meta"));
        } catch (const JsonError& error) {
            throw Refusal(400, fmt::format("The field \"meta\" is no JSON: {}", error.what()));
        }
        if (!meta.IsObject())
            throw Refusal(400, "The field \"meta\" is no JSON object");
        std::string payload = Player() + "." + Required("bundle_id");
        for (const std::string_view name : SignedMembers) {
            const Json* member = meta.Find(name);
            if (!member || !member->IsInteger() || member->AsInt64() != SaturatingCast<int32_t>(member->AsInt64()))
                throw Refusal(400, fmt::format("The statistic \"{}\" is missing or not a 32-bit whole number", name));
            payload += fmt::format("{}{}", name.ends_with("All") ? "/" : ".", member->AsInt64());
        }
        if (!EqualsInConstantTime(ToBase64(HmacSha1(key, payload)), Required("key")))
            throw Refusal(403, "The signature does not match the statistics");
        if (meta.At("RawScore").AsInt() < 0)
            throw Refusal(400, "The statistic \"RawScore\" is negative");
        return meta;
    }

    /// Whether "user_data" says that the player subscribes.
    bool HasSubscription() const {
        try {
            const Json data = Json::Parse(Required("user_data"));
            const Json* subscription = data.Find("hasSubscription");
            if (!data.IsObject() || (subscription && !subscription->IsBool()))
                throw Refusal(400, "The field \"user_data\" is not an object with a boolean \"hasSubscription\"");
            return subscription && subscription->AsBool();
        } catch (const JsonError& error) {
            throw Refusal(400, fmt::format("The field \"user_data\" is no JSON: {}", error.what()));
        }
    }

    std::string_view Board;
    const ServerRequest& Request;
    Database& Data;
};

void LeaderboardServer::AddRoutes(LocalServer& server, LeaderboardSettings settings) {
    const auto leaderboard = std::make_shared<LeaderboardServer>(std::move(settings));
    for (const LeaderboardBoard& board : LeaderboardBoards) {
        for (const std::string_view endpoint : Endpoints) {
            server.AddRoute(HttpMethod::Post, std::string(board.Path) + std::string(endpoint),
                            [leaderboard, board = board.Path, endpoint](const ServerRequest& request) {
                                return leaderboard->Answer(board, endpoint, request);
                            });
        }
    }
}

LeaderboardServer::LeaderboardServer(LeaderboardSettings settings) : _settings(std::move(settings)) {}

LeaderboardServer::~LeaderboardServer() = default;

HttpResponse LeaderboardServer::Answer(const ServerRequest& request) {
    for (const LeaderboardBoard& board : LeaderboardBoards) {
        for (const std::string_view endpoint : Endpoints) {
            if (request.Method == HttpMethod::Post && request.Path.size() == board.Path.size() + endpoint.size() &&
                request.Path.starts_with(board.Path) && request.Path.ends_with(endpoint))
                return Answer(board.Path, endpoint, request);
        }
    }
    return JsonResponse(404, Refused(Status::Error, "There is no such end point"));
}

HttpResponse LeaderboardServer::Answer(std::string_view boardPath, std::string_view endpoint,
                                       const ServerRequest& request) {
    if (request.Body.size() > _settings.MaxRequestBytes) {
        return JsonResponse(
            413, Refused(Status::Error, fmt::format("The request is longer than {} bytes", _settings.MaxRequestBytes)));
    }
    using Handler = Json (LeaderboardServer::*)(const Call&);
    static constexpr Handler Handlers[] = {&LeaderboardServer::Register, &LeaderboardServer::Save,
                                           &LeaderboardServer::Load, &LeaderboardServer::Delete,
                                           &LeaderboardServer::Config};
    const auto handler = Handlers[std::ranges::find(Endpoints, endpoint) - std::begin(Endpoints)];

    const std::lock_guard lock(_mutex);
    try {
        if (!_database) {
            _database = std::make_unique<Database>(_settings.Database);
            _database->Execute("CREATE TABLE IF NOT EXISTS rooms (id INTEGER PRIMARY KEY, board TEXT NOT NULL, "
                               "season INTEGER NOT NULL, league INTEGER NOT NULL)");
            _database->Execute("CREATE INDEX IF NOT EXISTS rooms_of_league ON rooms (board, season, league)");
            _database->Execute(
                "CREATE TABLE IF NOT EXISTS entries (board TEXT NOT NULL, season INTEGER NOT NULL, player TEXT NOT "
                "NULL, room INTEGER NOT NULL, nickname TEXT NOT NULL, raw_score INTEGER NOT NULL, score INTEGER NOT "
                "NULL, subscription INTEGER NOT NULL, updated_ms INTEGER NOT NULL, PRIMARY KEY (board, season, "
                "player))");
            _database->Execute("CREATE INDEX IF NOT EXISTS entries_of_room ON entries (room)");
            _database->Execute(
                "CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT NOT NULL, kind "
                "TEXT NOT NULL, player TEXT NOT NULL, season INTEGER NOT NULL, room INTEGER NOT NULL, raw_score "
                "INTEGER NOT NULL, score INTEGER NOT NULL, meta TEXT NOT NULL, received_ms INTEGER NOT NULL)");
        }
        const Call call{.Board = boardPath, .Request = request, .Data = *_database};
        Json answer;
        _database->Transaction([&] { answer = (this->*handler)(call); });
        return JsonResponse(200, answer);
    } catch (const Refusal& refusal) {
        return JsonResponse(refusal.HttpStatus, Refused(Status::Error, refusal.what()));
    } catch (const std::exception& error) {
        return JsonResponse(500, Refused(Status::Error, error.what()));
    }
}

Json LeaderboardServer::Register(const Call& call) {
    const std::string& player = call.Player();
    const int requestedSeason = call.Number<int32_t>("season_id");
    const Json meta = call.SignedMeta(_settings.Key);
    const bool hasSubscription = call.HasSubscription();
    const std::string nickname = Trim(call.Required("nickname"));
    if (nickname.empty() || nickname.size() > MaxNicknameBytes)
        return Refused(Status::UserError, fmt::format("A nickname takes 1 to {} bytes", MaxNicknameBytes));

    const int season = SeasonAt(call.Request.Now);
    if (requestedSeason != season) {
        return Reply(Status::WrongSeason,
                     {{"message", fmt::format("The running season is {}, not {}", season, requestedSeason)},
                      {"season", SeasonJson(season)}});
    }

    const int rawScore = meta.At("RawScore").AsInt();
    const int score = SaturatingCast<int32_t>(std::floor(_settings.RawScoreRatio * static_cast<float>(rawScore)));
    const int64_t nowMs = MillisecondsOf(call.Request.Now);
    Room room;
    if (const std::optional<SqlRow> entry = call.Data.QueryRow(
            "SELECT room FROM entries WHERE board = ? AND season = ? AND player = ?", {call.Board, season, player})) {
        room = FindRoom(call, entry->at(0).AsInt64()).value();
        call.Data.Execute("UPDATE entries SET nickname = ?, raw_score = ?, score = ?, subscription = ?, updated_ms = ? "
                          "WHERE board = ? AND season = ? AND player = ?",
                          {nickname, rawScore, score, hasSubscription, nowMs, call.Board, season, player});
    } else {
        room = RoomFor(call, season, LeagueOf(call, player, season));
        call.Data.Execute("INSERT INTO entries VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {call.Board, season, player, room.Id, nickname, rawScore, score, hasSubscription, nowMs});
    }
    Record(call, "registration", room, rawScore, score);
    return Reply(Status::Registered, {{"league_id", room.League},
                                      {"room_id", room.Id},
                                      {"users", RowsJson(room, Rows(call, room, false), false)},
                                      {"message", ""},
                                      {"banned", 0},
                                      {"season", SeasonJson(season)}});
}

Json LeaderboardServer::Save(const Call& call) {
    const std::string& player = call.Player();
    const int64_t roomId = call.Number<int64_t>("room_id");
    call.Number<int32_t>("season_id");
    const Json meta = call.SignedMeta(_settings.Key);
    const bool hasSubscription = call.HasSubscription();
    const std::string nickname = Trim(call.Required("nickname"));

    const std::optional<Room> room = FindRoom(call, roomId);
    if (!room)
        return Refused(Status::UserError, "There is no such room");
    if (!call.Data.QueryRow("SELECT 1 FROM entries WHERE board = ? AND season = ? AND player = ? AND room = ?",
                            {call.Board, room->Season, player, room->Id}))
        return Refused(Status::UserError, "The player is not in this room");

    const DateTime end = SeasonBegins(room->Season + 1);
    const bool isClosed = call.Request.Now >= end;
    const std::vector<Row> rows = Rows(call, *room, isClosed);
    if (isClosed) {
        const auto own = std::ranges::find(rows, player, &Row::Id);
        return Reply(Status::SeasonClosed,
                     {{"league_id", NextLeague(room->League, static_cast<size_t>(own - rows.begin()))},
                      {"room_id", room->Id},
                      {"season_end", Dated(end)},
                      {"users", RowsJson(*room, rows, true)},
                      {"message", "The season is over"},
                      {"banned", 0},
                      {"season", SeasonJson(room->Season)}});
    }

    const int rawScore = meta.At("RawScore").AsInt();
    const int score = SaturatingCast<int32_t>(std::floor(_settings.RawScoreRatio * static_cast<float>(rawScore)));
    const int64_t nowMs = MillisecondsOf(call.Request.Now);
    if (!nickname.empty() && nickname.size() <= MaxNicknameBytes)
        call.Data.Execute("UPDATE entries SET nickname = ? WHERE board = ? AND season = ? AND player = ?",
                          {nickname, call.Board, room->Season, player});
    call.Data.Execute("UPDATE entries SET raw_score = ?, score = ?, subscription = ?, updated_ms = ? "
                      "WHERE board = ? AND season = ? AND player = ?",
                      {rawScore, score, hasSubscription, nowMs, call.Board, room->Season, player});
    Record(call, "save", *room, rawScore, score);
    return Reply(Status::Saved, {{"league_id", room->League},
                                 {"room_id", room->Id},
                                 {"season_end", Dated(end)},
                                 {"users", RowsJson(*room, Rows(call, *room, false), false)},
                                 {"message", ""},
                                 {"banned", 0},
                                 {"season", SeasonJson(room->Season)}});
}

Json LeaderboardServer::Load(const Call& call) {
    const std::string& player = call.Player();
    call.Required("bundle_id");
    // The season the client names is not looked at: after a launch it says 0 until the configuration arrives.
    call.Number<int32_t>("seasonId");

    std::optional<Room> room;
    if (call.Optional("room_id")) {
        room = FindRoom(call, call.Number<int64_t>("room_id"));
        if (!room)
            return Refused(Status::UserError, "There is no such room");
    } else {
        const std::optional<SqlRow> entry =
            call.Data.QueryRow("SELECT room FROM entries WHERE board = ? AND season = ? AND player = ?",
                               {call.Board, SeasonAt(call.Request.Now), player});
        if (!entry)
            return Refused(Status::UserError, "The player has not joined the running season");
        room = FindRoom(call, entry->at(0).AsInt64()).value();
    }

    const DateTime end = SeasonBegins(room->Season + 1);
    const bool isClosed = call.Request.Now >= end;
    const std::vector<Row> rows = Rows(call, *room, isClosed);
    int league = room->League;
    if (const auto own = std::ranges::find(rows, player, &Row::Id); isClosed && own != rows.end())
        league = NextLeague(room->League, static_cast<size_t>(own - rows.begin()));
    return Reply(isClosed ? Status::SeasonClosed : Status::Loaded, {{"league_id", league},
                                                                    {"room_id", room->Id},
                                                                    {"season_end", Dated(end)},
                                                                    {"banned", 0},
                                                                    {"users", RowsJson(*room, rows, isClosed)},
                                                                    {"message", isClosed ? "The season is over" : ""},
                                                                    {"season", SeasonJson(room->Season)}});
}

Json LeaderboardServer::Delete(const Call& call) {
    const std::string& player = call.Player();
    call.Required("bundle_id");
    // Closed seasons keep their rows, so that the places the others finished at stay as they were.
    call.Data.Execute("DELETE FROM entries WHERE board = ? AND season >= ? AND player = ?",
                      {call.Board, SeasonAt(call.Request.Now), player});
    return Reply(Status::Deleted, {{"message", ""}});
}

Json LeaderboardServer::Config(const Call& call) {
    call.Required("bundle_id");
    const std::optional<std::string> group = call.Optional("ab_group");
    Json promotion = _settings.PromotionZones.front(), demotion = _settings.DemotionZones.front();
    // Without a group the client reads the older answer, of one zone each for every league.
    if (group && !group->empty()) {
        promotion = ArrayOf(_settings.PromotionZones);
        demotion = ArrayOf(_settings.DemotionZones);
    }
    return Reply(Status::Loaded, {{"message", ""},
                                  {"raw_score_ratio", _settings.RawScoreRatio},
                                  {"promotion_zone_index", std::move(promotion)},
                                  {"demotion_zone_index", std::move(demotion)},
                                  {"season", SeasonJson(SeasonAt(call.Request.Now))}});
}

int LeaderboardServer::SeasonAt(DateTime moment) const {
    const int64_t length = _settings.SeasonSeconds * TimeSpan::TicksPerSecond;
    return SaturatingCast<int32_t>(std::max<int64_t>(0, (moment - _settings.SeasonStart).Ticks() / length));
}

DateTime LeaderboardServer::SeasonBegins(int season) const {
    return _settings.SeasonStart + TimeSpan::FromTicks(season * _settings.SeasonSeconds * TimeSpan::TicksPerSecond);
}

Json LeaderboardServer::SeasonJson(int season) const {
    return Json::Object({{"id", season},
                         {"start_time", Dated(SeasonBegins(season))},
                         {"finish_time", Dated(SeasonBegins(season + 1))}});
}

int LeaderboardServer::LeagueCount() const {
    return static_cast<int>(_settings.PromotionZones.size());
}

int LeaderboardServer::NextLeague(int league, size_t place) const {
    if (place < static_cast<size_t>(std::max(0, ZoneOf(_settings.PromotionZones, league))))
        return std::min(league + 1, LeagueCount() - 1);
    if (place < static_cast<size_t>(std::max(0, ZoneOf(_settings.DemotionZones, league))))
        return league;
    return std::max(league - 1, 0);
}

std::optional<LeaderboardServer::Room> LeaderboardServer::FindRoom(const Call& call, int64_t id) {
    const std::optional<SqlRow> row =
        call.Data.QueryRow("SELECT season, league FROM rooms WHERE id = ? AND board = ?", {id, call.Board});
    if (!row)
        return std::nullopt;
    return Room{id, static_cast<int>(row->at(0).AsInt64()), static_cast<int>(row->at(1).AsInt64())};
}

LeaderboardServer::Room LeaderboardServer::RoomFor(const Call& call, int season, int league) {
    const std::optional<SqlRow> free =
        call.Data.QueryRow("SELECT id FROM rooms WHERE board = ? AND season = ? AND league = ? AND "
                           "(SELECT COUNT(*) FROM entries WHERE entries.room = rooms.id) < ? ORDER BY id LIMIT 1",
                           {call.Board, season, league, _settings.RoomSize});
    if (free)
        return {free->at(0).AsInt64(), season, league};
    const int64_t id = call.Data.QueryRow("SELECT COALESCE(MAX(id) + 1, ?) FROM rooms", {FirstRoomId})->at(0).AsInt64();
    call.Data.Execute("INSERT INTO rooms VALUES (?, ?, ?, ?)", {id, call.Board, season, league});
    return {id, season, league};
}

std::vector<LeaderboardServer::Row> LeaderboardServer::Rows(const Call& call, const Room& room, bool isClosed) {
    std::vector<Row> rows;
    for (const SqlRow& entry : call.Data.Query(
             "SELECT player, nickname, score, updated_ms, subscription FROM entries WHERE room = ?", {room.Id})) {
        rows.push_back({entry.at(0).AsText(), entry.at(1).AsText(), static_cast<int>(entry.at(2).AsInt64()),
                        entry.at(3).AsInt64(), entry.at(4).AsInt64() != 0});
    }

    // Each bot's pace and name follow from the room alone, so that every answer about a room tells the same story.
    const DateTime begins = SeasonBegins(room.Season);
    const double elapsed =
        isClosed ? 1
                 : std::clamp((call.Request.Now - begins).TotalSeconds() / static_cast<double>(_settings.SeasonSeconds),
                              0.0, 1.0);
    const int bots = std::max(0, _settings.RoomSize - static_cast<int>(rows.size()));
    for (int index = 0; index < bots; ++index) {
        Random random(Mix(static_cast<uint64_t>(room.Id) * 131 + static_cast<uint64_t>(index)));
        const int finalScore = random.Range(150, 3000) * (2 + room.League) / 2;
        const double startsAt = random.Value() * 0.4;
        std::string name = "Player_";
        for (int letter = 0; letter < 5; ++letter)
            name += BotAlphabet[random.Index(BotAlphabet.size())];
        const double share = std::clamp((elapsed - startsAt) / (1 - startsAt), 0.0, 1.0);
        const int64_t updated =
            MillisecondsOf(begins + TimeSpan::FromSeconds(elapsed * static_cast<double>(_settings.SeasonSeconds)));
        rows.push_back({fmt::format("bot_{}_{}", room.Id, index), std::move(name),
                        static_cast<int>(std::floor(finalScore * share)), updated, random.Value() < 0.2f});
    }
    std::ranges::stable_sort(rows, [](const Row& left, const Row& right) {
        return left.Score != right.Score ? left.Score > right.Score : left.Id < right.Id;
    });
    return rows;
}

Json LeaderboardServer::RowsJson(const Room& room, const std::vector<Row>& rows, bool isClosed) const {
    Json users = Json::Array();
    for (size_t place = 0; place < rows.size(); ++place) {
        const Row& row = rows[place];
        users.Add(Json::Object({{"id", row.Id},
                                {"room_id", room.Id},
                                {"league_id", isClosed ? NextLeague(room.League, place) : room.League},
                                {"updated", Dated(DateTime::UnixEpoch().AddSeconds(row.UpdatedMs / 1000.0))},
                                {"score", row.Score},
                                {"nickname", row.Nickname},
                                {"updated_ms", std::to_string(row.UpdatedMs)},
                                {"global_score", row.Score},
                                {"user_data", Json::Object({{"hasSubscription", row.HasSubscription}})}}));
    }
    return users;
}

int LeaderboardServer::LeagueOf(const Call& call, const std::string& player, int season) {
    const std::optional<SqlRow> last = call.Data.QueryRow(
        "SELECT room FROM entries WHERE board = ? AND player = ? AND season < ? ORDER BY season DESC LIMIT 1",
        {call.Board, player, season});
    if (!last)
        return 0;
    const Room room = FindRoom(call, last->at(0).AsInt64()).value();
    const std::vector<Row> rows = Rows(call, room, true);
    return NextLeague(room.League, static_cast<size_t>(std::ranges::find(rows, player, &Row::Id) - rows.begin()));
}

void LeaderboardServer::Record(const Call& call, std::string_view kind, const Room& room, int rawScore, int score) {
    call.Data.Execute("INSERT INTO reports (board, kind, player, season, room, raw_score, score, meta, received_ms) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {call.Board, kind, call.Player(), room.Season, room.Id, rawScore, score, call.Required("meta"),
                       MillisecondsOf(call.Request.Now)});
}

void InstallLeaderboardServer(Container& container) {
    LeaderboardServer::AddRoutes(*container.Resolve<LocalServer>(), LeaderboardSettings::OfGame());
}

} // namespace TansyBrook
