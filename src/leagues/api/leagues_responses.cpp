/*
 * Describes the server's answers field by field and gives them their dates and log lines. Season
 * dates arrive as text and go through ParseServerDate, so a missing or unreadable one becomes a
 * date in the far future instead of an error. The log lines mask the room's number, and they count
 * the users rather than listing them. The older config answer is brought to the present shape by
 * ToResponse, so callers of LeaguesAPI see one type.
 */
#include "leagues/api/leagues_responses.h"

#include <fmt/format.h>

#include "runtime/text/masked.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(ResponseStatus, Registered, Loaded, Saved, UserError, SeasonClosed, Error, WrongSeason, Deleted);

DESCRIBE(CustomUserData) {
    FIELD(hasSubscription);
}

DESCRIBE(SeasonRawData) {
    FIELD(id);
    FIELD(start_time);
    FIELD(finish_time);
}

DESCRIBE(UserData) {
    FIELD(id);
    FIELD(room_id);
    FIELD(league_id);
    FIELD(updated);
    FIELD(score);
    FIELD(nickname);
    FIELD(updated_ms);
    FIELD(global_score);
    FIELD(user_data);
}

DESCRIBE(RegistrationResponse) {
    FIELD(status);
    FIELD(league_id);
    FIELD(room_id);
    FIELD(users);
    FIELD(message);
    FIELD(banned);
    FIELD(season);
}

DESCRIBE(SaveResponse) {
    FIELD(status);
    FIELD(league_id);
    FIELD(room_id);
    FIELD(season_end);
    FIELD(users);
    FIELD(message);
    FIELD(banned);
    FIELD(season);
}

DESCRIBE(LoadResponse) {
    FIELD(status);
    FIELD(league_id);
    FIELD(room_id);
    FIELD(season_end);
    FIELD(banned);
    FIELD(users);
    FIELD(message);
    FIELD(season);
}

DESCRIBE(DeleteResponse) {
    FIELD(status);
    FIELD(message);
}

DESCRIBE(LoadConfigResponse) {
    FIELD(status);
    FIELD(message);
    FIELD(raw_score_ratio);
    FIELD(promotion_zone_index);
    FIELD(demotion_zone_index);
    FIELD(season);
}

DESCRIBE(LoadConfigResponseOld) {
    FIELD(status);
    FIELD(message);
    FIELD(raw_score_ratio);
    FIELD(promotion_zone_index);
    FIELD(demotion_zone_index);
    FIELD(season);
}

namespace {

size_t Count(const std::optional<std::vector<UserData>>& users) {
    return users ? users->size() : 0;
}

} // namespace

// Stands in for an unknown date. It is later than any real one, so a season without an end
// compares as still running.
DateTime LatestDate() {
    return DateTime(9999, 12, 31, 23, 59, 59);
}

DateTime ParseServerDate(const std::string& text) {
    // Both an empty text and one such as "soon" give the last second of the year 9999.
    if (text.empty())
        return LatestDate();
    return DateTime::TryParseIso(text).value_or(LatestDate());
}

// An unknown start is also the latest date, so such a season compares as not yet begun.
DateTime SeasonRawData::StartTime() const {
    return ParseServerDate(start_time);
}

DateTime SeasonRawData::EndTime() const {
    return ParseServerDate(finish_time);
}

std::string RegistrationResponse::ToString() const {
    // Of the answers' log lines this is the one that reads the season, so the season has to be
    // there before the answer is printed.
    if (!season)
        throw std::runtime_error("The registration answer names no season");
    return fmt::format(
        "Status : {}, SeasonId : {}, LeagueId : {}, RoomId : {}, SeasonEnd : {}, Users : {}, Message : {}",
        EnumName(status), season->id, league_id, MaskedId(std::to_string(room_id)), season->EndTime().ToString(),
        Count(users), message);
}

// Read from the answer's own field; season is not consulted, whereas the registration's log line
// takes its end from there.
DateTime SaveResponse::SeasonEndDate() const {
    return ParseServerDate(season_end);
}

std::string SaveResponse::ToString() const {
    return fmt::format("Status : {}, LeagueId : {}, RoomId : {}, SeasonEnd : {}, Users : {}, Message : {}",
                       EnumName(status), league_id, MaskedId(std::to_string(room_id)), SeasonEndDate().ToString(),
                       Count(users), message);
}

DateTime LoadResponse::SeasonEndDate() const {
    return ParseServerDate(season_end);
}

std::string LoadResponse::ToString() const {
    return fmt::format("Status : {}, LeagueId : {}, RoomId : {}, SeasonEnd : {}, Banned : {}, Users : {}, Message : {}",
                       EnumName(status), league_id, MaskedId(std::to_string(room_id)), SeasonEndDate().ToString(),
                       banned, Count(users), message);
}

std::string DeleteResponse::ToString() const {
    return fmt::format("Status : {}, Message : {}", EnumName(status), message);
}

std::string LoadConfigResponse::ToString() const {
    return fmt::format("Status : {}, Ratio : {}, Message : {}", EnumName(status), raw_score_ratio, message);
}

LoadConfigResponse LoadConfigResponseOld::ToResponse() const {
    // One zone for all leagues becomes a list of one, so a promotion index of 5 gives {5}.
    // Designated initializers must follow the order in which the fields are declared.
    return {.status = status,
            .message = message,
            .raw_score_ratio = raw_score_ratio,
            .promotion_zone_index = {promotion_zone_index},
            .demotion_zone_index = {demotion_zone_index},
            .season = season};
}

std::string LoadConfigResponseOld::ToString() const {
    return fmt::format("Status : {}, Ratio : {}, Message : {}", EnumName(status), raw_score_ratio, message);
}

} // namespace TansyBrook
