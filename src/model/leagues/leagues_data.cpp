/*
 * Holds the player's league state and converts between raw and league score. Initialize takes the
 * ratio and the zones from the definitions and resets the league to -1, so it has to run before
 * Restore, which lays a saved record over that state and leaves the configuration alone. Save and
 * Restore pass the two season records by reference, so a save shares them with the live state.
 */
#include "model/leagues/leagues_data.h"

#include <algorithm>
#include <cmath>

#include "defs/game_def.h"
#include "defs/leagues/leagues_def.h"
#include "model/leagues/leagues_score_reward.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

// ToJson serializes through this description, so the fields keep the order in which the struct
// declares them.
DESCRIBE(PlayerMeta) {
    FIELD(Score);
    FIELD(RawScore);
    FIELD(RawScoreDiff);
    FIELD(TimeDiff);
    FIELD(IsDonater);
    FIELD(CatDiff);
    FIELD(CatAll);
    FIELD(DogDiff);
    FIELD(DogAll);
    FIELD(BombDiff);
    FIELD(BombAll);
    FIELD(BucketDiff);
    FIELD(BucketAll);
    FIELD(PicturesCountDiff);
    FIELD(Time);
    FIELD(GoldAmount);
    FIELD(UseCheats);
}

DESCRIBE(SeasonData) {
    FIELD(SeasonIdx);
    FIELD(LeagueIdx);
    FIELD(RoomIdx);
    FIELD(SeasonEndTime);
    FIELD(LeaderboardPlace);
    FIELD(Score);
    FIELD(LastDisplayedLeaderboardPlace);
}

DESCRIBE(SeasonResultsData) {
    FIELD(SeasonStartLeagueIdx);
    FIELD(PromotedLeagueIdx);
    FIELD(RoomIdx);
    FIELD(Place);
    FIELD(SeasonEndTime);
    FIELD(IsNewLeagueUnlocked);
}

DESCRIBE(LeaguesSave) {
    FIELD(ParticipatedInLeagues);
    FIELD(CurrentLeagueIdx);
    FIELD(MaxLeagueIdx);
    FIELD(Name);
    FIELD(AbGroup);
    FIELD(Meta);
    FIELD(CurrentSeasonData);
    FIELD(SeasonResultsData);
}

DESCRIBE(LeaguesData, Context) {
    PROPERTY(CurrentLeagueIdxProperty);
    PROPERTY(CurrentLeagueIconProperty);
    PROPERTY(AreLeaguesAvailableProperty);
    PROPERTY(IsLeaderboardAvailableProperty);
}

const PlayerMeta PlayerMeta::Empty{};

// A difference added to the struct needs its line here, or the next report would count it again.
void PlayerMeta::ClearDiffs() {
    PicturesCountDiff = 0;
    BucketDiff = 0;
    BombDiff = 0;
    DogDiff = 0;
    CatDiff = 0;
    RawScoreDiff = 0;
    TimeDiff = 0;
}

std::string PlayerMeta::ToJson() const {
    // Qualified because the member of the same name hides the free function.
    return TansyBrook::ToJson(*this).Dump();
}

// The season number and the scores are not looked at: a record with nothing but those set counts
// as empty.
bool SeasonData::IsNullOrEmpty(const Ref<SeasonData>& data) {
    return !data ||
           (data->LeagueIdx == 0 && data->RoomIdx == 0 && data->SeasonEndTime == 0 && data->LeaderboardPlace == 0);
}

bool SeasonResultsData::IsNullOrEmpty(const Ref<SeasonResultsData>& data) {
    return !data || (data->SeasonStartLeagueIdx == 0 && data->PromotedLeagueIdx == 0 && data->RoomIdx == 0 &&
                     data->Place == 0 && data->SeasonEndTime == 0 && !data->IsNewLeagueUnlocked);
}

LeaguesData::LeaguesData(Ref<LeaguesDef> def) : _def(std::move(def)) {}

const Ref<LeaguesDef>& LeaguesData::Def() const {
    return _def ? _def : _gameDef->Leagues;
}

// The index is stored as given, while the icon comes from the clamped lookup: -1 stays -1 but
// shows the lowest league's icon. With no leagues defined the icon is empty.
void LeaguesData::SetCurrentLeagueIdx(int leagueIdx) {
    CurrentLeagueIdxProperty->SetValue(leagueIdx);
    const Ref<LeagueDef> league = GetLeagueDef(leagueIdx);
    SetCurrentLeagueIcon(league ? league->Icon : std::string());
}

// Screens bound to the property see a change only once somebody calls this.
bool LeaguesData::AreLeaguesAvailable() const {
    const bool available = RestrictionDefUtils::IsPasses(Def()->Restriction);
    AreLeaguesAvailableProperty->SetValue(available);
    return available;
}

Ref<LeagueDef> LeaguesData::GetLeagueDef(int leagueIdx) const {
    const std::vector<Ref<LeagueDef>>& leagues = Def()->Leagues;
    // Has to come before the clamp: size() - 1 wraps around for an empty list.
    if (leagues.empty())
        return nullptr;
    // The negative index is raised to 0 while still an int; as a size_t it would be huge and clamp
    // to the top league. With 5 leagues, -1 gives element 0 and 9 gives element 4.
    return leagues[std::clamp<size_t>(std::max(leagueIdx, 0), 0, leagues.size() - 1)];
}

int LeaguesData::GetZoneSafe(const std::vector<int>& zones, int index) {
    if (zones.empty())
        return 0;
    // Clamped as in GetLeagueDef: zones {10, 5} with index 3 give 5.
    return zones[std::clamp<size_t>(std::max(index, 0), 0, zones.size() - 1)];
}

// Rounds down, so a fraction of a point is not paid: at a ratio of 0.5, 7 raw points give 3.
int LeaguesData::ConvertRawScoreToScore(int rawScore) const {
    return FloorToInt(RawScoreRatio * static_cast<float>(rawScore));
}

// Rounds up to reach the smallest raw amount worth the score: at a ratio of 0.4, a score of 3
// needs 7.5 and so 8 raw points.
int LeaguesData::ConvertScoreToRawScore(int score) const {
    return CeilToInt(static_cast<float>(score) / RawScoreRatio);
}

Ref<RewardDef> LeaguesData::CalculateLevelScoreReward(int segmentsCount) const {
    const auto reward = New<LeaguesScoreRewardDef>();
    reward->Tags = {"Core"};
    // A segment counts as one raw point: at a ratio of 0.5, 301 segments give 150.
    reward->SetAmount(ConvertRawScoreToScore(segmentsCount));
    return reward;
}

void LeaguesData::Initialize() {
    RawScoreRatio = Def()->DefaultRawScoreRatio;
    PromotionZones = Def()->DefaultPromotionZones;
    DemotionZones = Def()->DefaultDemotionZones;
    // Below zero stands for no league; Restore opens the leaderboard from index 0 up.
    SetCurrentLeagueIdx(-1);
}

LeaguesSave LeaguesData::Save() const {
    return {.ParticipatedInLeagues = ParticipatedInLeagues,
            .CurrentLeagueIdx = CurrentLeagueIdx(),
            .MaxLeagueIdx = MaxLeagueIdx,
            .Name = PlayerName,
            .AbGroup = AbGroup,
            .Meta = Meta,
            .CurrentSeasonData = CurrentSeasonData,
            .SeasonResultsData = SeasonResultsData};
}

void LeaguesData::Restore(const std::optional<LeaguesSave>& saved) {
    if (!saved)
        return;
    const LeaguesSave& save = *saved;
    ParticipatedInLeagues = save.ParticipatedInLeagues;
    SetCurrentLeagueIdx(save.CurrentLeagueIdx);
    MaxLeagueIdx = save.MaxLeagueIdx;
    PlayerName = save.Name;
    AbGroup = save.AbGroup;
    Meta = save.Meta;
    CurrentSeasonData = save.CurrentSeasonData;
    SeasonResultsData = save.SeasonResultsData;
    SetIsLeaderboardAvailable(save.CurrentLeagueIdx >= 0);
}

// The current league, its icon, the leaderboard flag and the configuration stay as they are.
void LeaguesData::Clear(bool isTotal) {
    if (isTotal)
        ParticipatedInLeagues = false;
    CurrentSeasonData = nullptr;
    SeasonResultsData = nullptr;
    MaxLeagueIdx = 0;
    PlayerName.clear();
    Meta = PlayerMeta::Empty;
    AbGroup.clear();
}

} // namespace TansyBrook
