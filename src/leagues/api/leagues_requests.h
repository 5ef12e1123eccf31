#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "leagues/api/leagues_responses.h"
#include "services/web/request.h"

namespace TansyBrook {

/// What every leaderboard request carries.
struct LeaguesRequestBase : IRequest {
    LeaguesRequestBase(std::string endPoint, std::string bundleId, std::string appVersion, int timeout);

    std::string GetEndPoint() const override { return EndPoint; }

    std::string EndPoint;
    std::string BundleId;
    std::string AppVersion;
};

/// Joins the player to the current season; signed.
struct RegistrationRequest final : LeaguesRequestBase {
    RegistrationRequest(std::string endPoint, std::string bundleId, std::string appVersion, std::string userId,
                        std::string nickname, int32_t seasonId, std::string meta, std::string metaHash,
                        const CustomUserData& userData, std::string abGroup);
    FormFields GetFields() const override;

    std::string UserId;
    std::string Nickname;
    int32_t SeasonId = 0;
    std::string Meta;
    std::string MetaHash;
    std::string UserDataJson;
    std::string AbGroup;
};

/// Reports the statistics; signed. It has no time-out of its own.
struct SaveRequest final : LeaguesRequestBase {
    SaveRequest(std::string endPoint, std::string bundleId, std::string appVersion, std::string userId, int64_t roomId,
                std::string nickname, int32_t seasonId, std::string meta, std::string metaHash,
                const CustomUserData& userData, std::string abGroup);
    FormFields GetFields() const override;

    std::string UserId;
    int64_t RoomId = 0;
    std::string Nickname;
    int32_t SeasonId = 0;
    std::string Meta;
    std::string MetaHash;
    std::string UserDataJson;
    std::string AbGroup;
};

/// A room's leaderboard, or, without a room, the player's own.
struct LoadRequest final : LeaguesRequestBase {
    LoadRequest(std::string endPoint, std::string bundleId, std::string appVersion, std::string userId,
                int32_t seasonId, int64_t roomId, std::string abGroup);
    LoadRequest(std::string endPoint, std::string bundleId, std::string appVersion, std::string userId,
                int32_t seasonId, std::string abGroup);
    FormFields GetFields() const override;

    std::string UserId;
    int32_t SeasonId = 0;
    /// Empty: no room is sent.
    std::string RoomId;
    std::string AbGroup;
};

/// Takes the player out of the leagues; signed over the board, the player, the bundle and the time.
struct DeleteRequest final : LeaguesRequestBase {
    DeleteRequest(std::string endPoint, std::string bundleId, std::string appVersion, std::string userId, int32_t time,
                  std::string key);
    FormFields GetFields() const override;

    std::string UserId;
    /// The game clock's seconds when it was made.
    int32_t Time = 0;
    std::string Key;
};

/// The ratio, the zones and the season.
struct LoadConfigRequest final : LeaguesRequestBase {
    LoadConfigRequest(std::string endPoint, std::string bundleId, std::string appVersion, std::string userId,
                      std::string abGroup);
    FormFields GetFields() const override;

    std::string UserId;
    std::string AbGroup;
};

} // namespace TansyBrook
