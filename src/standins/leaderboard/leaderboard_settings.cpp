/*
 * Builds the leaderboard settings from a configuration object and a data folder, and refuses unfit
 * values with a JsonError. Of starts from the defaults in the struct, replaces them one by one,
 * compares the two zone lists and asks for the signing key last. The key is found by SecretKey
 * alone, which GameSecretKey calls too, so the game and the server get the same key from the same
 * configuration and folder.
 */
#include "standins/leaderboard/leaderboard_settings.h"

#include <limits>

#include <openssl/rand.h>

#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/data/json_settings.h"
#include "runtime/text/text.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr std::string_view KeyFile = "leagues_key.txt";
constexpr std::string_view KeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string NewKey() {
    unsigned char bytes[LeaderboardSettings::KeyLength];
    // Only a result of 1 means that the buffer was filled, so any other ends in an exception and
    // no key.
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("No random bytes for the leagues key");
    std::string key;
    for (const unsigned char byte : bytes)
        key += KeyAlphabet[byte % KeyAlphabet.size()];
    return key;
}

/// The seasons' limits: a season lasts a second to a year and a day, and starts where the game's 32-bit clock of
/// seconds can name it.
constexpr int64_t LongestSeason = 366 * 24 * 60 * 60;
// 2147483647 seconds after the start of 1970, which is 2038-01-19 03:14:07 UTC.
constexpr int64_t LatestSeasonStart = std::numeric_limits<int32_t>::max();
/// A room's answer lists every place, bots too.
constexpr int64_t LargestRoom = 1000;

/// One whole number of places a league, lowest league first.
void ReadZones(JsonSettings& board, std::string_view name, std::vector<int>& zones) {
    board.Read(name, [&](const Json& json) {
        std::vector<int> read;
        for (const Json& zone : json.AsArray()) {
            // The range is checked on the 64-bit value, so AsInt below only meets numbers from 0
            // to 1000.
            if (!zone.IsInteger() || zone.AsInt64() < 0 || zone.AsInt64() > LargestRoom)
                throw JsonError(fmt::format("expected places from 0 to {}, found {}", LargestRoom, zone.Dump()));
            read.push_back(zone.AsInt());
        }
        if (read.empty())
            throw JsonError("names no league");
        // Assigned once the whole list has passed; a throw above leaves the caller's zones as they
        // were.
        zones = std::move(read);
    });
}

} // namespace

LeaderboardSettings LeaderboardSettings::OfGame() {
    const Game& game = Game::Current();
    return Of(game.Options().Config, game.DataFolder());
}

LeaderboardSettings LeaderboardSettings::Of(const Json& config, const std::filesystem::path& dataFolder) {
    LeaderboardSettings settings;
    JsonSettings top(config);
    std::string file = "leaderboard.db";
    top.Text("LeaderboardDatabase", file);
    // Joining paths drops the left side when the right one is absolute, so an absolute `file` is
    // used as it stands.
    settings.Database = dataFolder / file;

    JsonSettings board(config, "Leaderboard");
    board.Read("SeasonStart", [&](const Json& start) {
        const std::optional<DateTime> parsed = DateTime::TryParseIso(start.AsText());
        if (!parsed)
            throw JsonError(fmt::format("expected a date, found \"{}\"", start.AsText()));
        if (*parsed < DateTime::UnixEpoch() || parsed->ToUnixSeconds() > LatestSeasonStart)
            throw JsonError(fmt::format("expected a date from 1970 to {}, found {}",
                                        DateTime::FromUnixSeconds(LatestSeasonStart).ToIso(), start.AsText()));
        settings.SeasonStart = *parsed;
    });
    board.WholeNumber("SeasonSeconds", settings.SeasonSeconds, 1, LongestSeason);
    board.WholeNumber("RoomSize", settings.RoomSize, 1, LargestRoom);
    double ratio = settings.RawScoreRatio;
    // The largest float is the upper bound so that the narrowing below cannot overflow.
    board.Number("RawScoreRatio", ratio, 0, std::numeric_limits<float>::max());
    settings.RawScoreRatio = static_cast<float>(ratio);
    ReadZones(board, "PromotionZones", settings.PromotionZones);
    ReadZones(board, "DemotionZones", settings.DemotionZones);
    board.WholeNumber("MaxRequestBytes", settings.MaxRequestBytes, 1, std::numeric_limits<int32_t>::max());
    // Has to follow the last read of "Leaderboard": a new member must be read above this line to
    // be accepted.
    board.RefuseOthers();
    // Both lists default to six leagues, so a configuration that gives only PromotionZones, with
    // three entries, is refused here as 3 against 6.
    if (settings.PromotionZones.size() != settings.DemotionZones.size())
        board.Refuse("DemotionZones", "must name as many leagues as PromotionZones");
    // Last, so that settings refused above make no key file.
    settings.Key = SecretKey(config, dataFolder);
    return settings;
}

std::string LeaderboardSettings::SecretKey(const Json& config, const std::filesystem::path& dataFolder) {
    std::string configured;
    JsonSettings(config).Read("LeaguesSecretKey", [&](const Json& key) {
        // The error tells the length alone, which keeps the key itself out of any message.
        if (key.AsText().size() != KeyLength)
            throw JsonError(
                fmt::format("expected a text of {} characters, found one of {}", KeyLength, key.AsText().size()));
        configured = key.AsText();
    });
    // An empty text fails the length check above, so `configured` is empty only when no key was
    // read from the configuration.
    if (!configured.empty())
        return configured;
    const std::filesystem::path file = dataFolder / KeyFile;
    std::string key = Trim(TryReadFile(file).value_or(""));
    // A missing file reads as empty and so gets a new key, as does one whose trimmed text is not
    // 20 bytes long. A line break at the end of the file does no harm.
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
