#include "standins/leaderboard/leaderboard_settings.h"

#include <openssl/rand.h>

#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr std::string_view KeyFile = "leagues_key.txt";
constexpr std::string_view KeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string NewKey() {
    unsigned char bytes[LeaderboardSettings::KeyLength];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("No random bytes for the leagues key");
    std::string key;
    for (const unsigned char byte : bytes)
        key += KeyAlphabet[byte % KeyAlphabet.size()];
    return key;
}

std::vector<int> Zones(const Json& json, std::string_view name) {
    std::vector<int> zones;
    for (const Json& zone : json.AsArray())
        zones.push_back(zone.AsInt());
    if (zones.empty())
        throw JsonError(fmt::format("Leaderboard.{} names no league", name));
    return zones;
}

} // namespace

LeaderboardSettings LeaderboardSettings::OfGame() {
    const Game& game = Game::Current();
    return Of(game.Options().Config, game.DataFolder());
}

LeaderboardSettings LeaderboardSettings::Of(const Json& config, const std::filesystem::path& dataFolder) {
    LeaderboardSettings settings;
    const Json* file = config.Find("LeaderboardDatabase");
    settings.Database = dataFolder / (file ? file->AsText() : "leaderboard.db");
    settings.Key = SecretKey(config, dataFolder);

    const Json* board = config.Find("Leaderboard");
    if (!board || board->IsNull())
        return settings;
    if (const Json* start = board->Find("SeasonStart")) {
        const std::optional<DateTime> parsed = DateTime::TryParseIso(start->AsText());
        if (!parsed)
            throw JsonError(fmt::format("Leaderboard.SeasonStart is no date: {}", start->AsText()));
        settings.SeasonStart = *parsed;
    }
    if (const Json* seconds = board->Find("SeasonSeconds"))
        settings.SeasonSeconds = seconds->AsInt64();
    if (const Json* size = board->Find("RoomSize"))
        settings.RoomSize = size->AsInt();
    if (const Json* ratio = board->Find("RawScoreRatio"))
        settings.RawScoreRatio = ratio->AsFloat();
    if (const Json* zones = board->Find("PromotionZones"))
        settings.PromotionZones = Zones(*zones, "PromotionZones");
    if (const Json* zones = board->Find("DemotionZones"))
        settings.DemotionZones = Zones(*zones, "DemotionZones");
    if (const Json* bytes = board->Find("MaxRequestBytes"))
        settings.MaxRequestBytes = static_cast<size_t>(bytes->AsInt());

    if (settings.SeasonSeconds < 1 || settings.RoomSize < 1 || !(settings.RawScoreRatio > 0))
        throw JsonError(
            "Leaderboard needs a season of a second or more, a room of a place or more and a ratio above 0");
    if (settings.PromotionZones.size() != settings.DemotionZones.size())
        throw JsonError("Leaderboard.PromotionZones and DemotionZones must name as many leagues");
    return settings;
}

std::string LeaderboardSettings::SecretKey(const Json& config, const std::filesystem::path& dataFolder) {
    if (const Json* configured = config.Find("LeaguesSecretKey"); configured && !configured->IsNull()) {
        if (configured->AsText().size() != KeyLength)
            throw JsonError(fmt::format("LeaguesSecretKey must be {} characters long", KeyLength));
        return configured->AsText();
    }
    const std::filesystem::path file = dataFolder / KeyFile;
    std::string key = Trim(TryReadFile(file).value_or(""));
    if (key.size() != KeyLength) {
        key = NewKey();
        WriteFileAtomically(file, key);
    }
    return key;
}

std::string LeaderboardSettings::GameSecretKey() {
    const Game& game = Game::Current();
    return SecretKey(game.Options().Config, game.DataFolder());
}

std::string LeaderboardSettings::BoardUrl(LocalServer& server, const LeaderboardBoard& board) {
    return server.ConfiguredUrl(board.Setting, board.Path);
}

} // namespace TansyBrook
