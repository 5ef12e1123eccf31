#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/data/database.h"
#include "runtime/data/json.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

class LocalServer;
struct ServerRequest;

/// Stands in for the save server. It keeps one state a player in an SQLite file, which several games may share, and
/// finds a player by login, then by advertising id, then by id. A progress that is given up is never deleted.
class LocalSaveServer {
public:
    static constexpr std::string_view Path = "/saves/";

    /// Serves "load", "save" and "resolve" below Path. The database is opened by the first request.
    static void AddRoutes(LocalServer& server);
    /// The setting "SaveServerDatabase", taken from the data folder when it is relative.
    static std::filesystem::path DatabasePath();

    explicit LocalSaveServer(std::filesystem::path databasePath) : _path(std::move(databasePath)) {}

private:
    struct Player;

    Json Answer(const ServerRequest& request, Json (LocalSaveServer::*handler)(const ServerRequest&));
    Json Load(const ServerRequest& request);
    Json Save(const ServerRequest& request);
    Json Resolve(const ServerRequest& request);
    std::optional<Player> FindById(const ServerRequest& request, const std::string& id);
    std::optional<Player> FindByLink(const ServerRequest& request);
    /// Leads the request's login and advertising id to the player; those that lead elsewhere only with `takeOver`.
    void Link(const ServerRequest& request, const std::string& id, bool takeOver);

    std::filesystem::path _path;
    std::mutex _mutex;
    std::unique_ptr<Database> _database;
};

} // namespace TansyBrook
