/*
 * Answers cloud save requests from an SQLite file with two tables: players holds a state for each
 * id, and links leads from a login or advertising id to a player. AddRoutes binds three paths to
 * Load, Save and Resolve, and each request passes through Answer, which takes the lock, opens the
 * database when needed and runs the handler in a transaction. The handlers rely on both and must
 * not be called around it. A player is found only together with its bundle, so games sharing the
 * file do not see each other's progress.
 */
#include "standins/saves/local_save_server.h"

#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/objects/console.h"
#include "runtime/values/guid.h"
#include "runtime/values/numbers.h"
#include "standins/saves/save_protocol.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

std::unique_ptr<Database> OpenFile(const std::filesystem::path& path) {
    auto database = std::make_unique<Database>(path);
    // The gift has a default because Save inserts new players without naming that column.
    database->Execute("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, bundle TEXT NOT NULL, "
                      "state TEXT NOT NULL, timestamp INTEGER NOT NULL, gift TEXT NOT NULL DEFAULT '')");
    // The three-column key allows one player for a value, while a player may have many links. The
    // OR REPLACE and OR IGNORE in Link work through this key.
    database->Execute("CREATE TABLE IF NOT EXISTS links (bundle TEXT, kind TEXT, value TEXT, player TEXT NOT NULL, "
                      "PRIMARY KEY (bundle, kind, value))");
    return database;
}

/// A damaged file is moved aside, as the stored settings are, and the server starts with no players: the games keep
/// their own progress, and upload it again.
std::unique_ptr<Database> Open(const std::filesystem::path& path) {
    try {
        return OpenFile(path);
    } catch (const DamagedDatabaseError& error) {
        Console::Error(fmt::format("The save server's file {} is damaged ({}). It was moved to {}, and the server "
                                   "starts with no players.",
                                   path.string(), error.what(), MoveAside(path).string()));
        // The path is free by now, as MoveAside ran while the message was being built. A second
        // failure goes on to the caller.
        return OpenFile(path);
    }
}

Json Reply(CloudSaveStatus status, Json::Members members) {
    members.emplace(members.begin(), "status", static_cast<int>(status));
    return Json::Object(std::move(members));
}

Json Refusal(CloudSaveStatus status, std::string_view message) {
    return Reply(status, {{"message", message}});
}

/// The fields that lead to a player, the stronger first. A device without an advertising id reports "None".
FormFields LinksOf(const ServerRequest& request) {
    FormFields links{{"login", request.Field("login")}, {"idfa", request.Field("idfa")}};
    // Without this, all devices that report "None" would share one link and find the same player.
    // The order of the rest matters, as FindByLink stops at its first hit.
    std::erase_if(links, [](const auto& link) { return link.second.empty() || link.second == "None"; });
    return links;
}

} // namespace

struct LocalSaveServer::Player {
    std::string Id;
    std::string State;
    int64_t Timestamp;
    std::string Gift;
};

void LocalSaveServer::AddRoutes(LocalServer& server) {
    // The three handlers share this one object, and with it one lock and one database; their
    // copies of the pointer keep it alive after this call.
    const auto saves = std::make_shared<LocalSaveServer>(DatabasePath());
    for (const auto& [name, handler] : {std::pair{"load", &LocalSaveServer::Load},
                                        {"save", &LocalSaveServer::Save},
                                        {"resolve", &LocalSaveServer::Resolve}}) {
        server.AddRoute(HttpMethod::Post, std::string(Path) + name, [saves, handler](const ServerRequest& request) {
            return HttpResponse{.Headers = {{"Content-Type", "application/json"}},
                                .Body = saves->Answer(request, handler).Dump()};
        });
    }
}

std::filesystem::path LocalSaveServer::DatabasePath() {
    const Game& game = Game::Current();
    return game.DataFolder() / game.Config("SaveServerDatabase", "save_server.db").AsText();
}

Json LocalSaveServer::Answer(const ServerRequest& request, Json (LocalSaveServer::*handler)(const ServerRequest&)) {
    // Held through the whole request, so no other request can come between a handler's reading of
    // a player and its writing.
    const std::lock_guard lock(_mutex);
    try {
        // Opening inside the try turns a failure into an Error reply, and since the pointer stays
        // null the next request tries again.
        if (!_database)
            _database = Open(_path);
        Json answer;
        // A refusal is an ordinary return and not a throw, so handlers make their checks before
        // they write.
        _database->Transaction([&] { answer = (this->*handler)(request); });
        return answer;
    } catch (const std::exception& error) {
        return Refusal(CloudSaveStatus::Error, error.what());
    }
}

Json LocalSaveServer::Load(const ServerRequest& request) {
    // The link goes before the id. A device whose login was moved to another player gets that
    // player even while it still sends its old id, so the id in the reply can differ from the one
    // asked for.
    std::optional<Player> player = FindByLink(request);
    if (!player)
        player = FindById(request, request.Field("id"));
    if (!player)
        return Refusal(CloudSaveStatus::UnknowUser, "No such player");
    // The gift stays in the row and goes out with each Load until Resolve clears it.
    return Reply(CloudSaveStatus::Loaded,
                 {{"id", player->Id},
                  {"state", SaveProtocol::Encode(player->State)},
                  {"statePatch", player->Gift.empty() ? "" : SaveProtocol::Encode(player->Gift)},
                  {"timestamp", player->Timestamp}});
}

Json LocalSaveServer::Save(const ServerRequest& request) {
    const std::string state = SaveProtocol::Decode(request.Field("state"));
    // Text that is not JSON throws, and Answer makes an Error reply of it; valid JSON of another
    // kind, such as a list, is refused here.
    if (!Json::Parse(state).IsObject())
        return Refusal(CloudSaveStatus::Error, "The state is not a JSON object");
    const int64_t now = request.Now.ToUnixSeconds();

    const std::optional<Player> player = FindById(request, request.Field("id"));
    if (!player) {
        // Registering here would let the new player take over the link and hide the progress it
        // leads to.
        if (FindByLink(request))
            return Refusal(CloudSaveStatus::Denied, "This device or login has a progress already");
        const std::string id = Guid::NewGuid().ToString();
        _database->Execute("INSERT INTO players (id, bundle, state, timestamp) VALUES (?, ?, ?, ?)",
                           {id, request.Field("bundleId"), state, now});
        // FindByLink also finds nobody when a link names a player that has no row. Taking over
        // replaces such a link; ignoring it would leave the new player out of its reach.
        Link(request, id, true);
        return Reply(CloudSaveStatus::Registered, {{"id", id}, {"timestamp", now}});
    }

    // A missing or unreadable timestamp counts as equal to the stored one and passes. With 100
    // stored, 99 is refused and 100 accepted.
    if (TryParse<int64_t>(request.Field("timestamp")).value_or(player->Timestamp) < player->Timestamp)
        return Refusal(CloudSaveStatus::Denied, "The server has a later state");
    // Clients tell states apart by their time, so two saves within a second must differ too.
    const int64_t timestamp = std::max(now, player->Timestamp + 1);
    // With 100 stored, a clock at 100 gives 101 and a clock at 130 gives 130. A clock set back to
    // 90 still gives 101, so the time of a player only grows.
    _database->Execute("UPDATE players SET state = ?, timestamp = ? WHERE id = ?", {state, timestamp, player->Id});
    // A plain save only adds links that are not there yet; one that leads to another player stays
    // with that player.
    Link(request, player->Id, false);
    return Reply(CloudSaveStatus::Saved, {{"id", player->Id}, {"timestamp", timestamp}});
}

Json LocalSaveServer::Resolve(const ServerRequest& request) {
    const std::string id = request.Field("id");
    const std::string oldId = request.Field("oldId");
    const std::string bundle = request.Field("bundleId");
    if (id.empty())
        return Refusal(CloudSaveStatus::Error, "The id is missing");

    // An old id means that two progresses are being joined: its links in this bundle move to `id`,
    // and so do the login and advertising id of the request. The old player's row stays. Without
    // an old id, the call only marks the gift as received.
    if (!oldId.empty()) {
        _database->Execute("UPDATE links SET player = ? WHERE player = ? AND bundle = ?", {id, oldId, bundle});
        Link(request, id, true);
    } else if (_database->Execute("UPDATE players SET gift = '' WHERE id = ? AND bundle = ?", {id, bundle}) == 0) {
        return Refusal(CloudSaveStatus::UnknowUser, "No such player");
    }
    return Reply(CloudSaveStatus::Resolved, {{"id", id}});
}

std::optional<LocalSaveServer::Player> LocalSaveServer::FindById(const ServerRequest& request, const std::string& id) {
    // An id from another bundle finds no row, just like an unknown one.
    const std::optional<SqlRow> row = _database->QueryRow(
        "SELECT state, timestamp, gift FROM players WHERE id = ? AND bundle = ?", {id, request.Field("bundleId")});
    if (!row)
        return std::nullopt;
    return Player{id, row->at(0).AsText(), row->at(1).AsInt64(), row->at(2).AsText()};
}

std::optional<LocalSaveServer::Player> LocalSaveServer::FindByLink(const ServerRequest& request) {
    for (const auto& [kind, value] : LinksOf(request)) {
        const std::optional<SqlRow> row =
            _database->QueryRow("SELECT player FROM links WHERE bundle = ? AND kind = ? AND value = ?",
                                {request.Field("bundleId"), kind, value});
        // The first link that exists decides: a login leading to one player wins over an
        // advertising id leading to another.
        if (row)
            return FindById(request, row->front().AsText());
    }
    return std::nullopt;
}

void LocalSaveServer::Link(const ServerRequest& request, const std::string& id, bool takeOver) {
    for (const auto& [kind, value] : LinksOf(request)) {
        // On a clash of keys, replacing points the link at `id`, while ignoring leaves its present
        // owner.
        _database->Execute(takeOver ? "INSERT OR REPLACE INTO links VALUES (?, ?, ?, ?)"
                                    : "INSERT OR IGNORE INTO links VALUES (?, ?, ?, ?)",
                           {request.Field("bundleId"), kind, value, id});
    }
}

} // namespace TansyBrook
