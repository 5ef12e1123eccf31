#include "standins/leaderboard/leaderboard_server.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "runtime/data/files.h"
#include "runtime/data/json_stream.h"
#include "runtime/objects/console.h"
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
/// The bots and players of that many rooms are kept in memory at most; a forgotten room is made again alike.
constexpr size_t MaxRoomsOfBots = 10'000;
constexpr std::string_view BotAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";

/// The statistics that the signature covers, in the order of the signed text; "/" joins a use and a stock.
constexpr std::string_view SignedMembers[] = {"Score",      "RawScore",  "RawScoreDiff", "TimeDiff",          "CatDiff",
                                              "CatAll",     "DogDiff",   "DogAll",       "BombDiff",          "BombAll",
                                              "BucketDiff", "BucketAll", "IsDonater",    "PicturesCountDiff", "Time"};

constexpr std::string_view Schema[] = {
    "CREATE TABLE IF NOT EXISTS rooms (id INTEGER PRIMARY KEY, board TEXT NOT NULL, season INTEGER NOT NULL, "
    "league INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS rooms_of_league ON rooms (board, season, league)",
    "CREATE TABLE IF NOT EXISTS entries (board TEXT NOT NULL, season INTEGER NOT NULL, player TEXT NOT NULL, "
    "room INTEGER NOT NULL, nickname TEXT NOT NULL, raw_score INTEGER NOT NULL, score INTEGER NOT NULL, "
    "subscription INTEGER NOT NULL, updated_ms INTEGER NOT NULL, report_time INTEGER, PRIMARY KEY (board, season, "
    "player))",
    "CREATE INDEX IF NOT EXISTS entries_of_room ON entries (room)",
    "CREATE INDEX IF NOT EXISTS entries_of_player ON entries (board, player, season)",
    "CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT NOT NULL, kind TEXT NOT "
    "NULL, player TEXT NOT NULL, season INTEGER NOT NULL, room INTEGER NOT NULL, raw_score INTEGER NOT NULL, "
    "score INTEGER NOT NULL, meta TEXT NOT NULL, received_ms INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS deletions (board TEXT NOT NULL, player TEXT NOT NULL, time INTEGER NOT NULL, "
    "PRIMARY KEY (board, player))",
    "CREATE TABLE IF NOT EXISTS spent (signature TEXT PRIMARY KEY, board TEXT NOT NULL, player TEXT NOT NULL, "
    "received_ms INTEGER NOT NULL)",
};

/// A file made before a column was kept gets it, empty for the rows it holds: the statistic "Time" of each player's
/// last answered report, and the signature of every answered report.
void AddColumn(Database& database, std::string_view table, std::string_view column, std::string_view type) {
    for (const SqlRow& existing : database.Query(fmt::format("PRAGMA table_info({})", table))) {
        if (existing.at(1).AsText() == column)
            return;
    }
    database.Execute(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", table, column, type));
}

/// The text that a deletion signs: what it does, to whom, where and when. It names its kind, and its separator is a
/// control character, which no field may hold, so that it reads only one way and never as a report's text, whose
/// fields are joined by dots.
std::string DeletionText(std::string_view board, std::string_view player, std::string_view bundle, int64_t time) {
    return fmt::format("delete\n{}\n{}\n{}\n{}", board, player, bundle, time);
}

/// Whether the text is well-formed UTF-8 without control characters (C0, DEL and C1).
bool IsPlainText(std::string_view text) {
    for (size_t index = 0; index < text.size();) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F)
                return false;
            ++index;
            continue;
        }
        const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
        if (length == 0 || byte > 0xF4 || index + length > text.size())
            return false;
        char32_t character = byte & (0x7F >> length);
        for (size_t next = 1; next < length; ++next) {
            const auto continuation = static_cast<unsigned char>(text[index + next]);
            if ((continuation & 0xC0) != 0x80)
                return false;
            character = (character << 6) | (continuation & 0x3F);
        }
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (character < Smallest[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF) ||
            (character >= 0x80 && character <= 0x9F))
            return false;
        index += length;
    }
    return true;
}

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
    const DateTime local = utc.AddHours(OffsetHours);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", local.Year(), local.Month(), local.Day(), local.Hour(),
                       local.Minute(), local.Second(), Offset);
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

struct LeaderboardServer::Bot {
    std::string Id;
    std::string Name;
    int FinalScore = 0;
    /// The share of the season that has passed when the bot begins to score.
    double StartsAt = 0;
    bool HasSubscription = false;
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

    /// Checks the signed statistics and the user data before the request waits for the file.
    void Check(const std::string& key) {
        Meta = SignedMeta(key);
        Subscription = HasSubscription();
    }

    /// Every field, its name too, is text that any answer can carry.
    void CheckText() const {
        for (const auto& [name, value] : Request.Fields) {
            if (!IsPlainText(name) || !IsPlainText(value))
                throw Refusal(400, fmt::format("The field \"{}\" is not UTF-8 text without control characters",
                                               IsPlainText(name) ? name : "?"));
        }
    }

    /// A deletion is signed over its kind, the board it reaches, the player, the bundle and its time, so that no
    /// report's signature serves for one, nor one deletion's for another board or a later one.
    void CheckDeletion(const std::string& key) const {
        const std::optional<std::string> signature = Optional("key");
        const std::string text = DeletionText(Board, Player(), Required("bundle_id"), Number<int64_t>("time"));
        if (!signature || !EqualsInConstantTime(ToBase64(HmacSha1(key, text)), *signature))
            throw Refusal(403, "The signature does not match the deletion");
    }

    /// The time of the player's last deletion taken on this board, if any.
    std::optional<int64_t> LeftAt(const std::string& player) const {
        const std::optional<SqlRow> left =
            Data->QueryRow("SELECT time FROM deletions WHERE board = ? AND player = ?", {Board, player});
        return left ? std::optional(left->at(0).AsInt64()) : std::nullopt;
    }

    /// Refuses a report whose signature any board has checked before, whatever it answered then, so that a report
    /// sent again changes nothing, under any nickname or subscription, in any season.
    void CheckUnseen() const {
        if (Data->QueryRow("SELECT 1 FROM reports WHERE signature = ?", {Required("key")}))
            throw Refusal(409, "The report was taken before");
        if (Data->QueryRow("SELECT 1 FROM spent WHERE signature = ?", {Required("key")}))
            throw Refusal(409, "The report was answered before");
    }

    /// Refuses a report whose signed time is not later than that of the player's last one on this board, or than
    /// their last deletion there, so that an older one changes nothing, and one held back while the player left does
    /// not bring them back.
    void CheckNew(int season, const std::string& player) const {
        const int64_t time = Meta->At("Time").AsInt64();
        const std::optional<SqlRow> stored = Data->QueryRow(
            "SELECT report_time FROM entries WHERE board = ? AND season = ? AND player = ?", {Board, season, player});
        if (stored && !stored->at(0).IsNull() && time <= stored->at(0).AsInt64())
            throw Refusal(409, "The report is not later than the last one");
        if (const std::optional<int64_t> left = LeftAt(player); left && time <= *left)
            throw Refusal(409, "The report is not later than the player's leaving");
    }

    /// Refuses a deletion whose signed time is earlier than the player's last report on this board, in any season, or
    /// not later than the last deletion taken there, so that one seen on the way cannot be sent again, even once the
    /// player has joined again. A report must be later than the deletion before it, so one in the same second as the
    /// deletion came before it, and the player may leave in the second of their last report.
    void CheckNewDeletion(const std::string& player) const {
        const int64_t time = Number<int64_t>("time");
        const SqlValue reported =
            Data->QueryRow("SELECT MAX(report_time) FROM entries WHERE board = ? AND player = ?", {Board, player})
                ->at(0);
        if (!reported.IsNull() && time < reported.AsInt64())
            throw Refusal(409, "The deletion is earlier than the player's last report");
        if (const std::optional<int64_t> left = LeftAt(player); left && time <= *left)
            throw Refusal(409, "The deletion is not later than the last one");
    }

    /// The statistics of "meta", checked against the signature in "key".
    Json SignedMeta(const std::string& key) const {
        if (Meta)
            return *Meta;
        Json meta;
        try {
            meta = Json::Parse(Required("meta"));
        } catch (const JsonError& error) {
            throw Refusal(400, fmt::format("The field \"meta\" is no JSON: {}", error.what()));
        }
        if (!meta.IsObject())
            throw Refusal(400, "The field \"meta\" is no JSON object");
        // The signed text joins every field with dots, so it reads one way only when the id holds none: "a" of the
        // bundle "b.c" signs what "a.b" of "c" would. The statistics, a fixed row of numbers, end it.
        if (Player().find('.') != std::string::npos)
            throw Refusal(403, "A report cannot sign a player id that holds a dot");
        std::string payload = Player() + "." + Required("bundle_id");
        for (const std::string_view name : SignedMembers) {
            const Json* member = meta.Find(name);
            if (!member || !member->IsInteger() || member->AsInt64() != SaturatingCast<int32_t>(member->AsInt64()))
                throw Refusal(400, fmt::format("The statistic \"{}\" is missing or not a 32-bit whole number", name));
            payload += fmt::format("{}{}", name.ends_with("All") ? "/" : ".", member->AsInt64());
        }
        if (!EqualsInConstantTime(ToBase64(HmacSha1(key, payload)), Required("key")))
            throw Refusal(403, "The signature does not match the statistics");
        IsSigned = true;
        if (meta.At("RawScore").AsInt() < 0)
            throw Refusal(400, "The statistic \"RawScore\" is negative");
        return meta;
    }

    /// Whether "user_data" says that the player subscribes.
    bool HasSubscription() const {
        if (Subscription)
            return *Subscription;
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

    /// Leaves a place for the rows of a room, which are written out once the file is free for the next request.
    Json Show(const Room& room, std::vector<Row> rows, bool isClosed) const {
        Users = Table{room, std::move(rows), isClosed, true};
        return nullptr;
    }

    /// The same for a running season's room, whose bots are added once the file is free.
    Json ShowPlayers(const Room& room, std::vector<Row> players) const {
        Users = Table{room, std::move(players), false, false};
        return nullptr;
    }

    struct Table {
        LeaderboardServer::Room Room;
        std::vector<Row> Rows;
        bool IsClosed = false;
        bool HasBots = false;
    };

    std::string_view Board;
    const ServerRequest& Request;
    Database* Data = nullptr;
    std::optional<Json> Meta;
    /// Whether the report's signature matched: from then on it is spent, whatever the answer.
    mutable bool IsSigned = false;
    std::optional<bool> Subscription;
    mutable std::optional<Table> Users;
};

std::shared_ptr<LeaderboardServer> LeaderboardServer::AddRoutes(LocalServer& server, LeaderboardSettings settings) {
    const auto leaderboard = std::make_shared<LeaderboardServer>(std::move(settings));
    for (const LeaderboardBoard& board : LeaderboardBoards) {
        for (const std::string_view endpoint : Endpoints) {
            server.AddRoute(
                HttpMethod::Post, std::string(board.Path) + std::string(endpoint),
                [leaderboard, board = board.Path, endpoint](const ServerRequest& request) {
                    return leaderboard->Answer(board, endpoint, request);
                },
                leaderboard->Settings().MaxRequestBytes,
                [leaderboard] { return leaderboard->Fault() == LeaderboardFault::Hangs; });
        }
    }
    return leaderboard;
}

LeaderboardServer::LeaderboardServer(LeaderboardSettings settings) : _settings(std::move(settings)) {}

LeaderboardServer::~LeaderboardServer() = default;

void LeaderboardServer::SetFault(LeaderboardFault fault) {
    {
        const std::lock_guard lock(_faultMutex);
        _fault = fault;
    }
    _faultChanged.notify_all();
}

LeaderboardFault LeaderboardServer::Fault() const {
    const std::lock_guard lock(_faultMutex);
    return _fault;
}

int64_t LeaderboardServer::RequestsTo(std::string_view boardPath) const {
    const std::lock_guard lock(_requestsMutex);
    const auto counted = _requests.find(boardPath);
    return counted == _requests.end() ? 0 : counted->second;
}

LeaderboardFault LeaderboardServer::MeetFault() {
    std::unique_lock lock(_faultMutex);
    if (_fault != LeaderboardFault::Hangs)
        return _fault;
    // Held until its time is up or the fault changes, either way it is answered as the hanging server it met.
    _faultChanged.wait_for(lock, std::chrono::duration<double>(_settings.HangSeconds),
                           [this] { return _fault != LeaderboardFault::Hangs; });
    return LeaderboardFault::Hangs;
}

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
    {
        const std::lock_guard lock(_requestsMutex);
        const auto counted = _requests.find(boardPath);
        if (counted == _requests.end())
            _requests.emplace(boardPath, 1);
        else
            ++counted->second;
    }
    switch (MeetFault()) {
    case LeaderboardFault::None: break;
    case LeaderboardFault::Refuses:
        return {.Status = 503, .Headers = {{"Content-Type", "text/plain"}}, .Body = "The leaderboard is down"};
    case LeaderboardFault::Hangs:
        // Let go when its time is up, by which the game has given up, or sooner when the fault changes: either way
        // it gets no answer it can use, and nothing of the request is kept.
        return {.Status = 504};
    case LeaderboardFault::Garbles:
        return {
            .Status = 200, .Headers = {{"Content-Type", "application/json"}}, .Body = R"({"status":1,"users":[{"id":)"};
    }
    if (std::max(request.Body.size(), request.BodyLength) > _settings.MaxRequestBytes) {
        return JsonResponse(
            413, Refused(Status::Error, fmt::format("The request is longer than {} bytes", _settings.MaxRequestBytes)));
    }
    using Handler = Json (LeaderboardServer::*)(const Call&);
    static constexpr Handler Handlers[] = {&LeaderboardServer::Register, &LeaderboardServer::Save,
                                           &LeaderboardServer::Load, &LeaderboardServer::Delete,
                                           &LeaderboardServer::Config};
    const auto handler = Handlers[std::ranges::find(Endpoints, endpoint) - std::begin(Endpoints)];

    Call call{.Board = boardPath, .Request = request};
    std::optional<HttpResponse> refused;
    const bool isReport = endpoint == "/registration" || endpoint == "/save";
    try {
        call.CheckText();
        if (isReport)
            call.Check(_settings.Key);
        else if (endpoint == "/delete")
            call.CheckDeletion(_settings.Key);
    } catch (const Refusal& refusal) {
        refused = JsonResponse(refusal.HttpStatus, Refused(Status::Error, refusal.what()));
        // Neither the nickname nor the user data is signed: a report refused for its text is spent all the same when
        // its signature matches, or it could come again with another.
        if (isReport && !call.IsSigned) {
            try {
                call.Check(_settings.Key);
            } catch (const Refusal&) {
            }
        }
    }

    Json answer;
    {
        const std::lock_guard lock(_mutex);
        if (!refused) {
            try {
                OpenAfresh();
                call.Data = _database.get();
                _database->Transaction([&] {
                    if (call.IsSigned)
                        call.CheckUnseen();
                    answer = (this->*handler)(call);
                });
            } catch (const Refusal& refusal) {
                _players.clear(); // The transaction is undone, and what it remembered with it.
                refused = JsonResponse(refusal.HttpStatus, Refused(Status::Error, refusal.what()));
            } catch (const std::exception& error) {
                _players.clear();
                refused = JsonResponse(500, Refused(Status::Error, error.what()));
            }
        }
        const bool isTaken = !refused && (answer.At("status").AsInt() == static_cast<int>(Status::Registered) ||
                                          answer.At("status").AsInt() == static_cast<int>(Status::Saved));
        if (call.IsSigned && !isTaken) {
            if (std::optional<HttpResponse> failed = Spend(call))
                return std::move(*failed);
        }
        if (refused)
            return std::move(*refused);
    }
    if (call.Users && !call.Users->HasBots)
        call.Users->Rows = WithBots(std::move(call.Users->Rows), call.Users->Room, false, request.Now);
    // The rows are written straight into the text, the longest part of most answers.
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [name, value] : answer.AsObject()) {
        writer.Key(name);
        if (name == "users" && call.Users)
            WriteRows(writer, call.Users->Room, call.Users->Rows, call.Users->IsClosed);
        else
            writer.Value(value);
    }
    writer.EndObject();
    return {.Status = 200, .Headers = {{"Content-Type", "application/json"}}, .Body = writer.Take()};
}

void LeaderboardServer::Open() {
    const std::lock_guard lock(_mutex);
    OpenFile();
}

void LeaderboardServer::OpenFile() {
    if (_database)
        return;
    auto database = std::make_unique<Database>(_settings.Database);
    for (const std::string_view statement : Schema)
        database->Execute(statement);
    AddColumn(*database, "entries", "report_time", "INTEGER");
    AddColumn(*database, "reports", "signature", "TEXT");
    // Every board's reports in one record, so that a signed report is taken once by the server, wherever it is sent.
    database->Execute("CREATE UNIQUE INDEX IF NOT EXISTS reports_by_signature ON reports (signature)");
    _database = std::move(database);
}

void LeaderboardServer::OpenAfresh() {
    try {
        OpenFile();
    } catch (const DamagedDatabaseError& error) {
        Console::Error(fmt::format("The leaderboard's file {} is damaged ({}). It was moved to {}, and every board "
                                   "starts afresh.",
                                   _settings.Database.string(), error.what(), MoveAside(_settings.Database).string()));
        OpenFile();
    }
}

std::optional<HttpResponse> LeaderboardServer::Spend(const Call& call) {
    try {
        OpenAfresh();
        _database->Execute("INSERT OR IGNORE INTO spent VALUES (?, ?, ?, ?)",
                           {call.Required("key"), call.Board, call.Player(), MillisecondsOf(call.Request.Now)});
    } catch (const std::exception& error) {
        // Not kept, the report could be taken later: the answer says that the file failed, as it did.
        return JsonResponse(500, Refused(Status::Error, error.what()));
    }
    return std::nullopt;
}

Json LeaderboardServer::Register(const Call& call) {
    const std::string& player = call.Player();
    const int requestedSeason = call.Number<int32_t>("season_id");
    const Json meta = call.SignedMeta(_settings.Key);
    const bool hasSubscription = call.HasSubscription();
    const std::string nickname = Trim(call.Required("nickname"));
    // Every answer to a registration names the running season, which the client writes into its log.
    const int season = SeasonAt(call.Request.Now);
    if (nickname.empty() || nickname.size() > MaxNicknameBytes) {
        return Reply(Status::UserError, {{"message", fmt::format("A nickname takes 1 to {} bytes", MaxNicknameBytes)},
                                         {"season", SeasonJson(season)}});
    }
    if (requestedSeason != season) {
        return Reply(Status::WrongSeason,
                     {{"message", fmt::format("The running season is {}, not {}", season, requestedSeason)},
                      {"season", SeasonJson(season)}});
    }

    const int rawScore = meta.At("RawScore").AsInt();
    const int score = SaturatingCast<int32_t>(std::floor(_settings.RawScoreRatio * static_cast<float>(rawScore)));
    const int64_t nowMs = MillisecondsOf(call.Request.Now);
    Room room;
    const int64_t time = meta.At("Time").AsInt64();
    call.CheckNew(season, player);
    if (const std::optional<SqlRow> entry = call.Data->QueryRow(
            "SELECT room FROM entries WHERE board = ? AND season = ? AND player = ?", {call.Board, season, player})) {
        room = FindRoom(call, entry->at(0).AsInt64()).value();
        call.Data->Execute(
            "UPDATE entries SET nickname = ?, raw_score = ?, score = ?, subscription = ?, updated_ms = ?, "
            "report_time = ? WHERE board = ? AND season = ? AND player = ?",
            {nickname, rawScore, score, hasSubscription, nowMs, time, call.Board, season, player});
    } else {
        room = RoomFor(call, season, LeagueOf(call, player, season));
        call.Data->Execute(
            "INSERT INTO entries (board, season, player, room, nickname, raw_score, score, subscription, updated_ms, "
            "report_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {call.Board, season, player, room.Id, nickname, rawScore, score, hasSubscription, nowMs, time});
    }
    Remember(room, {player, nickname, score, nowMs, hasSubscription});
    Record(call, "registration", room, rawScore, score);
    return Reply(Status::Registered, {{"league_id", room.League},
                                      {"room_id", room.Id},
                                      {"users", call.ShowPlayers(room, Players(call, room))},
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
    std::vector<Row> players = Players(call, *room);
    const auto own = std::ranges::find(players, player, &Row::Id);
    if (own == players.end())
        return Refused(Status::UserError, "The player is not in this room");

    const DateTime end = SeasonBegins(room->Season + 1);
    const bool isClosed = call.Request.Now >= end;
    if (isClosed) {
        std::vector<Row> rows = Rows(call, *room, true);
        const auto place = static_cast<size_t>(std::ranges::find(rows, player, &Row::Id) - rows.begin());
        return Reply(Status::SeasonClosed, {{"league_id", NextLeague(room->League, place)},
                                            {"room_id", room->Id},
                                            {"season_end", Dated(end)},
                                            {"users", call.Show(*room, std::move(rows), true)},
                                            {"message", "The season is over"},
                                            {"banned", 0},
                                            {"season", SeasonJson(room->Season)}});
    }

    call.CheckNew(room->Season, player);
    const int rawScore = meta.At("RawScore").AsInt();
    const int score = SaturatingCast<int32_t>(std::floor(_settings.RawScoreRatio * static_cast<float>(rawScore)));
    const int64_t nowMs = MillisecondsOf(call.Request.Now);
    // A report that comes with a nickname the registration would refuse keeps the one the player has.
    const bool isNamed = !nickname.empty() && nickname.size() <= MaxNicknameBytes;
    call.Data->Execute(
        "UPDATE entries SET nickname = CASE WHEN ? THEN ? ELSE nickname END, raw_score = ?, score = ?, "
        "subscription = ?, updated_ms = ?, report_time = ? WHERE board = ? AND season = ? AND player = ?",
        {isNamed, nickname, rawScore, score, hasSubscription, nowMs, meta.At("Time").AsInt64(), call.Board,
         room->Season, player});
    *own = {player, isNamed ? nickname : own->Nickname, score, nowMs, hasSubscription};
    Remember(*room, *own);
    Record(call, "save", *room, rawScore, score);
    return Reply(Status::Saved, {{"league_id", room->League},
                                 {"room_id", room->Id},
                                 {"season_end", Dated(end)},
                                 {"users", call.ShowPlayers(*room, std::move(players))},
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
            call.Data->QueryRow("SELECT room FROM entries WHERE board = ? AND season = ? AND player = ?",
                                {call.Board, SeasonAt(call.Request.Now), player});
        if (!entry)
            return Refused(Status::UserError, "The player has not joined the running season");
        room = FindRoom(call, entry->at(0).AsInt64()).value();
    }

    const DateTime end = SeasonBegins(room->Season + 1);
    if (call.Request.Now < end)
        return Reply(Status::Loaded, {{"league_id", room->League},
                                      {"room_id", room->Id},
                                      {"season_end", Dated(end)},
                                      {"banned", 0},
                                      {"users", call.ShowPlayers(*room, Players(call, *room))},
                                      {"message", ""},
                                      {"season", SeasonJson(room->Season)}});
    std::vector<Row> rows = Rows(call, *room, true);
    int league = room->League;
    if (const auto own = std::ranges::find(rows, player, &Row::Id); own != rows.end())
        league = NextLeague(room->League, static_cast<size_t>(own - rows.begin()));
    return Reply(Status::SeasonClosed, {{"league_id", league},
                                        {"room_id", room->Id},
                                        {"season_end", Dated(end)},
                                        {"banned", 0},
                                        {"users", call.Show(*room, std::move(rows), true)},
                                        {"message", "The season is over"},
                                        {"season", SeasonJson(room->Season)}});
}

Json LeaderboardServer::Delete(const Call& call) {
    const std::string& player = call.Player();
    call.CheckNewDeletion(player);
    // Closed seasons keep their rows, so that the places the others finished at stay as they were.
    call.Data->Execute("DELETE FROM entries WHERE board = ? AND season >= ? AND player = ?",
                       {call.Board, SeasonAt(call.Request.Now), player});
    call.Data->Execute("INSERT INTO deletions VALUES (?, ?, ?) ON CONFLICT (board, player) DO UPDATE SET time = "
                       "excluded.time",
                       {call.Board, player, call.Number<int64_t>("time")});
    _players.clear();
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
        call.Data->QueryRow("SELECT season, league FROM rooms WHERE id = ? AND board = ?", {id, call.Board});
    if (!row)
        return std::nullopt;
    return Room{id, static_cast<int>(row->at(0).AsInt64()), static_cast<int>(row->at(1).AsInt64())};
}

LeaderboardServer::Room LeaderboardServer::RoomFor(const Call& call, int season, int league) {
    const std::optional<SqlRow> free =
        call.Data->QueryRow("SELECT id FROM rooms WHERE board = ? AND season = ? AND league = ? AND "
                            "(SELECT COUNT(*) FROM entries WHERE entries.room = rooms.id) < ? ORDER BY id LIMIT 1",
                            {call.Board, season, league, _settings.RoomSize});
    if (free)
        return {free->at(0).AsInt64(), season, league};
    const int64_t id =
        call.Data->QueryRow("SELECT COALESCE(MAX(id) + 1, ?) FROM rooms", {FirstRoomId})->at(0).AsInt64();
    call.Data->Execute("INSERT INTO rooms VALUES (?, ?, ?, ?)", {id, call.Board, season, league});
    return {id, season, league};
}

std::vector<LeaderboardServer::Row> LeaderboardServer::Players(const Call& call, const Room& room) {
    if (const auto found = _players.find(room.Id); found != _players.end())
        return found->second;
    std::vector<Row> rows;
    for (const SqlRow& entry : call.Data->Query(
             "SELECT player, nickname, score, updated_ms, subscription FROM entries WHERE room = ?", {room.Id})) {
        // A name that a server without the check on text let in is shown mended, so that the answer stays JSON.
        rows.push_back({entry.at(0).AsText(), SanitiseUtf8(entry.at(1).AsText()),
                        static_cast<int>(entry.at(2).AsInt64()), entry.at(3).AsInt64(), entry.at(4).AsInt64() != 0});
    }
    if (_players.size() > MaxRoomsOfBots)
        _players.clear();
    _players.emplace(room.Id, rows);
    return rows;
}

void LeaderboardServer::Remember(const Room& room, const Row& player) {
    const auto found = _players.find(room.Id);
    if (found == _players.end())
        return;
    if (const auto row = std::ranges::find(found->second, player.Id, &Row::Id); row != found->second.end())
        *row = player;
    else
        found->second.push_back(player);
}

std::vector<LeaderboardServer::Row> LeaderboardServer::Rows(const Call& call, const Room& room, bool isClosed) {
    return WithBots(Players(call, room), room, isClosed, call.Request.Now);
}

std::vector<LeaderboardServer::Row> LeaderboardServer::WithBots(std::vector<Row> rows, const Room& room, bool isClosed,
                                                                DateTime now) {
    // Each bot's pace and name follow from the room alone, so that every answer about a room tells the same story.
    const DateTime begins = SeasonBegins(room.Season);
    const double elapsed =
        isClosed ? 1
                 : std::clamp((now - begins).TotalSeconds() / static_cast<double>(_settings.SeasonSeconds), 0.0, 1.0);
    const std::vector<Bot> bots = BotsOf(room);
    const int64_t updated =
        MillisecondsOf(begins + TimeSpan::FromSeconds(elapsed * static_cast<double>(_settings.SeasonSeconds)));
    for (size_t index = 0; rows.size() < static_cast<size_t>(_settings.RoomSize); ++index) {
        const Bot& bot = bots.at(index);
        const double share = std::clamp((elapsed - bot.StartsAt) / (1 - bot.StartsAt), 0.0, 1.0);
        rows.push_back(
            {bot.Id, bot.Name, static_cast<int>(std::floor(bot.FinalScore * share)), updated, bot.HasSubscription});
    }
    std::ranges::stable_sort(rows, [](const Row& left, const Row& right) {
        return left.Score != right.Score ? left.Score > right.Score : left.Id < right.Id;
    });
    return rows;
}

std::vector<LeaderboardServer::Bot> LeaderboardServer::BotsOf(const Room& room) {
    const std::lock_guard lock(_botsMutex);
    if (_bots.size() > MaxRoomsOfBots)
        _bots.clear();
    std::vector<Bot>& bots = _bots[room.Id];
    for (int index = static_cast<int>(bots.size()); index < _settings.RoomSize; ++index) {
        Random random(Mix(static_cast<uint64_t>(room.Id) * 131 + static_cast<uint64_t>(index)));
        Bot& bot = bots.emplace_back();
        bot.Id = fmt::format("bot_{}_{}", room.Id, index);
        bot.FinalScore = random.Range(150, 3000) * (2 + room.League) / 2;
        bot.StartsAt = random.Value() * 0.4;
        bot.Name = "Player_";
        for (int letter = 0; letter < 5; ++letter)
            bot.Name += BotAlphabet[random.Index(BotAlphabet.size())];
        bot.HasSubscription = random.Value() < 0.2f;
    }
    return bots;
}

void LeaderboardServer::WriteRows(JsonWriter& writer, const Room& room, const std::vector<Row>& rows,
                                  bool isClosed) const {
    writer.BeginArray();
    for (size_t place = 0; place < rows.size(); ++place) {
        const Row& row = rows[place];
        writer.BeginObject()
            .Member("id", row.Id)
            .Member("room_id", room.Id)
            .Member("league_id", isClosed ? NextLeague(room.League, place) : room.League)
            .Member("updated", Dated(DateTime::UnixEpoch().AddSeconds(static_cast<double>(row.UpdatedMs) / 1000)))
            .Member("score", row.Score)
            .Member("nickname", row.Nickname)
            .Member("updated_ms", std::to_string(row.UpdatedMs))
            .Member("global_score", row.Score)
            .Key("user_data")
            .BeginObject()
            .Member("hasSubscription", row.HasSubscription)
            .EndObject()
            .EndObject();
    }
    writer.EndArray();
}

int LeaderboardServer::LeagueOf(const Call& call, const std::string& player, int season) {
    const std::optional<SqlRow> last = call.Data->QueryRow(
        "SELECT room FROM entries WHERE board = ? AND player = ? AND season < ? ORDER BY season DESC LIMIT 1",
        {call.Board, player, season});
    if (!last)
        return 0;
    const Room room = FindRoom(call, last->at(0).AsInt64()).value();
    const std::vector<Row> rows = Rows(call, room, true);
    return NextLeague(room.League, static_cast<size_t>(std::ranges::find(rows, player, &Row::Id) - rows.begin()));
}

void LeaderboardServer::Record(const Call& call, std::string_view kind, const Room& room, int rawScore, int score) {
    call.Data->Execute(
        "INSERT INTO reports (board, kind, player, season, room, raw_score, score, meta, received_ms, signature) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {call.Board, kind, call.Player(), room.Season, room.Id, rawScore, score, call.Required("meta"),
         MillisecondsOf(call.Request.Now), call.Required("key")});
}

void InstallLeaderboardServer(Container& container) {
    // Made after the local server, so ended before it.
    container.Bind<LeaderboardOutage>(
        LeaderboardServer::AddRoutes(*container.Resolve<LocalServer>(), LeaderboardSettings::OfGame()));
}

} // namespace TansyBrook
