#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class GameData;
class RewardDef;
struct LeagueDef;
struct LeaguesDef;

/// The player's statistics of the season, sent signed with every registration and report. The order of the members
/// is that of the JSON the server reads.
struct PlayerMeta {
    int32_t Score = 0;
    int32_t RawScore = 0;
    /// Raw score not reported yet.
    int32_t RawScoreDiff = 0;
    /// Painting seconds not reported yet.
    int32_t TimeDiff = 0;
    /// 1 once the player has bought something.
    int32_t IsDonater = 0;
    // Boosters used since the last report, and the stock.
    int32_t CatDiff = 0;
    int32_t CatAll = 0;
    int32_t DogDiff = 0;
    int32_t DogAll = 0;
    int32_t BombDiff = 0;
    int32_t BombAll = 0;
    int32_t BucketDiff = 0;
    int32_t BucketAll = 0;
    int32_t PicturesCountDiff = 0;
    /// Unix seconds of the last send.
    int32_t Time = 0;
    /// At the last painting.
    int32_t GoldAmount = 0;
    /// 1 when cheats were used since the game started.
    int32_t UseCheats = 0;

    static const PlayerMeta Empty;

    /// Forgets what was reported: the differences, not the totals.
    void ClearDiffs();
    /// The compact JSON of the members in order.
    std::string ToJson() const;

    bool operator==(const PlayerMeta&) const = default;
};

/// The season the player is registered in.
struct SeasonData : virtual Object {
    int32_t SeasonIdx = 0;
    int32_t LeagueIdx = 0;
    int64_t RoomIdx = 0;
    /// Unix seconds, UTC.
    int32_t SeasonEndTime = 0;
    /// 1-based; 0 when the last answer did not list the player.
    int32_t LeaderboardPlace = 0;
    int32_t Score = 0;
    /// Where the leaderboard last animated to.
    int32_t LastDisplayedLeaderboardPlace = 0;

    /// None, or a record without league, room, end and place.
    static bool IsNullOrEmpty(const Ref<SeasonData>& data);
};

/// What a closed season left, until the season-end windows have shown it.
struct SeasonResultsData : virtual Object {
    int32_t SeasonStartLeagueIdx = 0;
    int32_t PromotedLeagueIdx = 0;
    int64_t RoomIdx = 0;
    int32_t Place = 0;
    int32_t SeasonEndTime = 0;
    /// The league of the closed season was above every league reached before it.
    bool IsNewLeagueUnlocked = false;

    static bool IsNullOrEmpty(const Ref<SeasonResultsData>& data);
};

/// The member "Leagues" of the saved game. The two records are the live ones.
struct LeaguesSave {
    bool ParticipatedInLeagues = false;
    int32_t CurrentLeagueIdx = 0;
    int32_t MaxLeagueIdx = 0;
    std::string Name;
    std::string AbGroup;
    PlayerMeta Meta;
    Ref<TansyBrook::SeasonData> CurrentSeasonData;
    Ref<TansyBrook::SeasonResultsData> SeasonResultsData;
};

/// The player's league state. The configuration (ratio, zones, season number, ban) lives in memory only and starts
/// from the definitions at every launch.
class LeaguesData final : public Context {
public:
    LeaguesData() = default;
    /// With definitions of its own, in place of the game's.
    explicit LeaguesData(Ref<LeaguesDef> def);

    const Ref<LeaguesDef>& Def() const;

    int CurrentLeagueIdx() const { return CurrentLeagueIdxProperty->GetValue(); }
    /// The icon follows.
    void SetCurrentLeagueIdx(int leagueIdx);
    const std::string& CurrentLeagueIcon() const { return CurrentLeagueIconProperty->GetValue(); }
    void SetCurrentLeagueIcon(std::string icon) { CurrentLeagueIconProperty->SetValue(std::move(icon)); }
    /// Asks the restriction anew at every read and keeps the answer for the screens.
    bool AreLeaguesAvailable() const;
    bool IsLeaderboardAvailable() const { return IsLeaderboardAvailableProperty->GetValue(); }
    void SetIsLeaderboardAvailable(bool available) { IsLeaderboardAvailableProperty->SetValue(available); }

    /// The index is clamped into the ladder, so -1 gives the lowest league.
    Ref<LeagueDef> GetLeagueDef(int leagueIdx) const;
    int GetPromotionZone(int index) const { return GetZoneSafe(PromotionZones, index); }
    int GetDemotionZone(int index) const { return GetZoneSafe(DemotionZones, index); }
    /// The element at the index clamped into the array; 0 for an empty one.
    static int GetZoneSafe(const std::vector<int>& zones, int index);

    /// Score points of raw points and back, in 32-bit floats.
    int ConvertRawScoreToScore(int rawScore) const;
    int ConvertScoreToRawScore(int score) const;
    /// The league score a picture of this many segments is worth, tagged "Core".
    Ref<RewardDef> CalculateLevelScoreReward(int segmentsCount) const;

    void Initialize();
    LeaguesSave Save() const;
    /// Nothing for an absent record.
    void Restore(const std::optional<LeaguesSave>& save);
    /// Forgets the season, its results, the name, the group and the statistics; the participation only when total.
    void Clear(bool isTotal);

    bool ParticipatedInLeagues = false;
    std::string PlayerName;
    float RawScoreRatio = 1;
    int32_t ServerSeasonIdx = 0;
    std::string AbGroup;
    std::vector<int> PromotionZones;
    std::vector<int> DemotionZones;
    int32_t MaxLeagueIdx = 0;
    bool IsPlayerBanned = false;
    Ref<TansyBrook::SeasonData> CurrentSeasonData;
    Ref<TansyBrook::SeasonResultsData> SeasonResultsData;
    PlayerMeta Meta;

    const Ref<Property<int>> CurrentLeagueIdxProperty = New<Property<int>>();
    const Ref<Property<std::string>> CurrentLeagueIconProperty = New<Property<std::string>>();
    const Ref<Property<bool>> AreLeaguesAvailableProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsLeaderboardAvailableProperty = New<Property<bool>>();

private:
    Ref<LeaguesDef> _def;
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
