#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/json.h"
#include "runtime/types/type_id.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class LocalServer;

/// One board of the leaderboard server: its own seasons, rooms and players, under its own path.
struct LeaderboardBoard {
    /// The setting that holds the board's address.
    std::string_view Setting;
    /// Where the local server serves it; the end points follow, as in "/leagues/save".
    std::string_view Path;
};

/// The release board, the development board and a third one for trying a server out.
inline constexpr LeaderboardBoard LeaderboardBoards[] = {
    {"LeaguesServerUrl", "/leagues"},
    {"LeaguesDevServerUrl", "/leagues-dev"},
    {"LeaguesLocalServerUrl", "/leagues-local"},
};

/// How the leaderboard server runs: its file, its key, its seasons and its rooms.
struct LeaderboardSettings {
    /// The settings of the running game: "LeaderboardDatabase" (from the data folder unless absolute), the key of
    /// LeaguesSecretKey, and the members of the object "Leaderboard".
    static LeaderboardSettings OfGame();
    /// The same from a configuration object and a data folder, for a server that runs outside the game. A member
    /// that is of the wrong kind, outside its range, or no setting at all is refused with a JsonError that names it.
    static LeaderboardSettings Of(const Json& config, const std::filesystem::path& dataFolder);

    /// The signing key that the game and the server share: the setting "LeaguesSecretKey" or else 20 letters and
    /// digits made once per data folder and kept in it. Never write it into a log.
    static std::string SecretKey(const Json& config, const std::filesystem::path& dataFolder);
    /// SecretKey of the running game.
    static std::string GameSecretKey();
    /// The address of a board: its setting, else the local server's path (the server is started by asking).
    static std::string BoardUrl(LocalServer& server, const LeaderboardBoard& board);

    static constexpr size_t KeyLength = 20;

    std::filesystem::path Database;
    std::string Key;
    /// Seasons follow each other from this moment, each as long as this.
    DateTime SeasonStart = DateTime(2020, 1, 6);
    int64_t SeasonSeconds = 7 * 24 * 60 * 60;
    /// The places of a room; bots take those that players do not.
    int RoomSize = 20;
    /// Score points for one raw point, in the game's 32-bit arithmetic.
    float RawScoreRatio = 1;
    /// For each league, lowest first: places 1 to P go up, places from D + 1 on go down.
    std::vector<int> PromotionZones = {5, 4, 4, 3, 3, 0};
    std::vector<int> DemotionZones = {20, 17, 17, 17, 17, 16};
    /// A request whose body is longer is refused whole.
    size_t MaxRequestBytes = 16 * 1024;
    /// How long a hanging server holds a request, in the machine's seconds: longer than the game waits for any.
    double HangSeconds = 35;
};

} // namespace TansyBrook
