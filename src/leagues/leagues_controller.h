#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "leagues/api/leagues_responses.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class BoostersData;
class IAnalyticsService;
class IGameStateController;
class ISubscriptionController;
class ITimeProvider;
class InAppsData;
class LeaguesAPI;
class LeaguesData;
class LeaguesNotificationsController;
class LevelData;
struct PlayingLevelData;
class ResourcesData;
class RewardDef;
struct SessionStats;
struct PlayerMeta;
struct SeasonData;

/// The league logic between the player's league state and the leaderboard server: it counts the score of finished
/// pictures, registers, reports, loads the room, reads the configuration, closes a season and leaves the leagues.
/// Every exchange ends in one console line and changes the data; it never saves, and no failure leaves it.
class LeaguesController final : public virtual Object {
public:
    /// The player's id on the save server.
    std::string UserId() const;
    bool IsRegisteredInSeason() const;
    Ref<LeaguesData> Data() const;

    Task<std::optional<RegistrationResponse>> RegisterAsync(std::string nickName, bool tryAgainOnWrongSeason = true);
    Task<std::optional<RegistrationResponse>> RegisterWithCurrentNameAsync();
    /// Never empty: a failure is an answer with the status Error.
    Task<LoadResponse> LoadAsync();
    Task<DeleteResponse> DeleteAsync();
    Task<std::optional<SaveResponse>> ReportGameResultsAsync();
    /// Never fails.
    Task<> UpdateConfigAsync();
    /// Starts UpdateConfigAsync without waiting.
    void UpdateConfig();
    /// Moves the player to the league and keeps the season's results for the season-end windows.
    void CloseCurrentSeason(int promotedLeagueIdx);

    /// Adds a completed picture to the season's statistics.
    void SaveGameResultsMeta(const Ref<PlayingLevelData>& endGameData);
    /// What a picture is worth in league score.
    Ref<RewardDef> CalculateLevelScoreReward(const Ref<LevelData>& levelData) const;
    int ConvertRawScoreToScore(int rawScore) const;
    int ConvertScoreToRawScore(int score) const;
    std::string CalculateMetaHash(const PlayerMeta& meta) const;
    /// The index of the player's own row, -1 when it is not there.
    int TryFindLocalUserData(const std::optional<std::vector<UserData>>& users,
                             std::optional<UserData>& localUserData) const;

    /// "[Leagues] " and the message.
    static void Log(const std::string& message);

private:
    void Setup() override;
    CustomUserData MakeUserData() const;
    /// Applies what a room's answer says of the season; shared by saves and loads.
    void ApplySeasonAnswer(int64_t roomId, DateTime seasonEnd, int place, int score, int seasonId, bool banned);
    void CloseSeasonFromAnswer(const std::optional<UserData>& own, int place);
    void Send(int reason, const Ref<SeasonData>& season);
    void ScheduleNotifications(DateTime seasonEnd);
    Task<LoadResponse> LoadCore();
    /// The statistics' "Time" of a report about to be sent: the game clock's seconds, later than the report's before.
    Task<int32_t> NewReportTime();

    Inject<Container> _container;
    Inject<LeaguesData> _data;
    Inject<LeaguesAPI> _api;
    Inject<IGameStateController> _stateController;
    Inject<IAnalyticsService> _analytics;
    Inject<InAppsData> _inApps;
    Inject<BoostersData> _boosters;
    Inject<ITimeProvider> _timeProvider;
    Inject<ResourcesData> _resourcesData;
    Inject<SessionStats> _sessionStats;
    Inject<ISubscriptionController> _subscription;
    Ref<LeaguesNotificationsController> _leaguesNotifications;
};

} // namespace TansyBrook
