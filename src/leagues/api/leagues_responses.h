#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/types/type_id.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

/// The "status" of every answer of the leaderboard server.
enum class ResponseStatus : int32_t {
    Registered = 0,
    Loaded = 1,
    Saved = 2,
    UserError = 3,
    SeasonClosed = 4,
    Error = 5,
    WrongSeason = 6,
    Deleted = 7,
};

/// What the game tells the server of a player besides the statistics.
struct CustomUserData {
    bool hasSubscription = false;
};

/// A season as the server names it.
struct SeasonRawData {
    int32_t id = 0;
    std::string start_time;
    std::string finish_time;

    /// Read with their offset, in UTC; the latest date there is when absent or unreadable.
    DateTime StartTime() const;
    DateTime EndTime() const;
};

/// One row of a room's leaderboard.
struct UserData {
    std::string id;
    int64_t room_id = 0;
    int32_t league_id = 0;
    std::string updated;
    int32_t score = 0;
    std::string nickname;
    std::string updated_ms;
    int32_t global_score = 0;
    CustomUserData user_data;
};

/// The answers. Missing members keep their zero values; an absent "users" or "season" stays absent.
struct RegistrationResponse {
    ResponseStatus status = ResponseStatus::Registered;
    int32_t league_id = 0;
    int64_t room_id = 0;
    std::optional<std::vector<UserData>> users;
    std::string message;
    int32_t banned = 0;
    std::optional<SeasonRawData> season;

    bool IsBanned() const { return banned != 0; }
    /// Throws when the answer names no season.
    std::string ToString() const;
};

struct SaveResponse {
    ResponseStatus status = ResponseStatus::Registered;
    int32_t league_id = 0;
    int64_t room_id = 0;
    std::string season_end;
    std::optional<std::vector<UserData>> users;
    std::string message;
    int32_t banned = 0;
    std::optional<SeasonRawData> season;

    bool IsBanned() const { return banned != 0; }
    DateTime SeasonEndDate() const;
    std::string ToString() const;
};

struct LoadResponse {
    LoadResponse() = default;
    /// An answer made on the device after a failure.
    LoadResponse(ResponseStatus status, std::string message) : status(status), message(std::move(message)) {}

    ResponseStatus status = ResponseStatus::Registered;
    int32_t league_id = 0;
    int64_t room_id = 0;
    std::string season_end;
    int32_t banned = 0;
    std::optional<std::vector<UserData>> users;
    std::string message;
    std::optional<SeasonRawData> season;

    bool IsBanned() const { return banned != 0; }
    DateTime SeasonEndDate() const;
    std::string ToString() const;
};

struct DeleteResponse {
    DeleteResponse() = default;
    DeleteResponse(ResponseStatus status, std::string message) : status(status), message(std::move(message)) {}

    ResponseStatus status = ResponseStatus::Registered;
    std::string message;

    std::string ToString() const;
};

/// The configuration: the ratio, the zones of every league and the current season.
struct LoadConfigResponse {
    ResponseStatus status = ResponseStatus::Registered;
    std::string message;
    float raw_score_ratio = 0;
    std::vector<int32_t> promotion_zone_index;
    std::vector<int32_t> demotion_zone_index;
    std::optional<SeasonRawData> season;

    std::string ToString() const;
};

/// The configuration as the server gives it without a group: one zone for every league.
struct LoadConfigResponseOld {
    ResponseStatus status = ResponseStatus::Registered;
    std::string message;
    float raw_score_ratio = 0;
    int32_t promotion_zone_index = 0;
    int32_t demotion_zone_index = 0;
    std::optional<SeasonRawData> season;

    /// The same with one-element zone lists.
    LoadConfigResponse ToResponse() const;
    std::string ToString() const;
};

/// The latest moment a date can hold; what an unreadable season end reads as.
DateTime LatestDate();
/// A date of the server's with its offset, in UTC; LatestDate when empty or unreadable.
DateTime ParseServerDate(const std::string& text);

} // namespace TansyBrook
