/*
 * Keeps the player's league state in step with the leaderboard server. SaveGameResultsMeta gathers
 * finished pictures into the statistics in `_data`; RegisterAsync and ReportGameResultsAsync send
 * a copy of them and subtract what the server has accepted. Answers update the season record, and
 * a closed season ends in CloseCurrentSeason, which leaves the results, empties the statistics and
 * asks for the next configuration. The state is shared by all these routines and can change at
 * every co_await, which is why reports work on a copy. Failed requests are caught and logged here
 * instead of reaching the caller.
 */
#include "leagues/leagues_controller.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "analytics/analytics_service.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/catalogue/level_def.h"
#include "defs/leagues/leagues_def.h"
#include "leagues/api/leagues_api.h"
#include "leagues/leagues_event.h"
#include "leagues/notifications/leagues_notifications_controller.h"
#include "model/boosters/boosters_data.h"
#include "model/leagues/leagues_data.h"
#include "model/liveops/subscription_data.h"
#include "model/player/in_apps_data.h"
#include "model/player/session_stats.h"
#include "model/resources/resources_data.h"
#include "persistence/game_state_controller.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/values/numbers.h"
#include "services/localization/localization_service.h"
#include "services/notifications/local_push_service.h"

namespace TansyBrook {
namespace {

using Reason = LeaguesEvent::EventReason;

/// Unix seconds of a season's end; one past what 32 bits hold is taken as the latest that fits.
int32_t SeasonSeconds(DateTime time) {
    return SaturatingCast<int32_t>(time.ToUnixSeconds());
}

/// What the statistics still hold once `sent` has reached the server. A picture finished while the request was on
/// its way keeps its share for the next report.
void ForgetReported(PlayerMeta& meta, const PlayerMeta& sent) {
    // A season that closed meanwhile has emptied the statistics already: nothing goes below 0.
    for (int32_t PlayerMeta::* diff :
         {&PlayerMeta::PicturesCountDiff, &PlayerMeta::BucketDiff, &PlayerMeta::BombDiff, &PlayerMeta::DogDiff,
          &PlayerMeta::CatDiff, &PlayerMeta::RawScoreDiff, &PlayerMeta::TimeDiff})
        meta.*diff = std::max(meta.*diff - sent.*diff, 0);
}

// The reference points into the answer, which has to outlive it. Callers ask for the season before
// they change any league data, so an answer without one ends in their catch with the unreported
// statistics intact.
const SeasonRawData& SeasonOf(const std::optional<SeasonRawData>& season) {
    if (!season)
        throw std::runtime_error("The answer names no season");
    return *season;
}

} // namespace

// Has to run before any other work: scheduling, closing a season and deleting the player all use
// `_leaguesNotifications` without a check.
void LeaguesController::Setup() {
    _leaguesNotifications = _container->Create<LeaguesNotificationsController>(
        _container->Resolve<ILocalPushService>(), _container->Resolve<ILocalizationService>(), _timeProvider.Get());
}

std::string LeaguesController::UserId() const {
    return _stateController->GetId();
}

// An empty season record counts as none here, whereas reporting, loading and closing look for a
// null one.
bool LeaguesController::IsRegisteredInSeason() const {
    return !SeasonData::IsNullOrEmpty(_data->CurrentSeasonData);
}

Ref<LeaguesData> LeaguesController::Data() const {
    return _data.Get();
}

CustomUserData LeaguesController::MakeUserData() const {
    return {.hasSubscription = _subscription->HasSubscription()};
}

// Must be given the same statistics that go out as JSON, with the report time already set, or the
// hash would cover other values than those sent.
std::string LeaguesController::CalculateMetaHash(const PlayerMeta& meta) const {
    return _api->CalculateHash(Utils::GenerateMetaPayload(UserId(), _api->BundleId(), meta));
}

// Gives the index of the player's row, or -1. Callers add 1 to get the place, so the third row
// (index 2) is place 3 and a player not in the list has place 0. The place thus rests on the order
// in which the server lists the rows.
int LeaguesController::TryFindLocalUserData(const std::optional<std::vector<UserData>>& users,
                                            std::optional<UserData>& localUserData) const {
    localUserData.reset();
    if (!users)
        return -1;
    const std::string userId = UserId();
    for (size_t i = 0; i < users->size(); ++i) {
        if ((*users)[i].id == userId) {
            localUserData = (*users)[i];
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LeaguesController::Log(const std::string& message) {
    Log::Trace("[Leagues] " + message);
}

// The season may be null, as it is after a deletion. The event also receives the league data, so
// callers must send it before they clear what it should tell.
void LeaguesController::Send(int reason, const Ref<SeasonData>& season) {
    _analytics->SendEvent(New<LeaguesEvent>(season, static_cast<Reason>(reason), *_data, _timeProvider->GetUtcTime()));
}

void LeaguesController::ScheduleNotifications(DateTime seasonEnd) {
    // A season end that 32 bits of seconds cannot hold is not a real one: nothing is scheduled for it.
    if (seasonEnd.ToUnixSeconds() > INT32_MAX)
        return;
    _leaguesNotifications->ScheduleNotifications(seasonEnd);
}

// Gives a time different from that of the last report. If the last one went out at second 1000 and
// the clock still shows 1000, it waits for the clock to move. The test is for a different second,
// not a later one, so a clock set back does not block reports.
Task<int32_t> LeaguesController::NewReportTime() {
    const int32_t last = _data->Meta.Time;
    // The server spends every report it reads, whatever it answers, and a report of the same statistics in the same
    // second is the same report: the one after a wrong season or a lost room waits for the clock's next second.
    if (_timeProvider->GetUtcTime() == last)
        co_await WaitUntil([this, last] { return _timeProvider->GetUtcTime() != last; });
    co_return _timeProvider->GetUtcTime();
}

// An empty result means an exception; a refusal by the server comes back as an answer with its
// status. A wrong season allows one more attempt, made by a nested call with
// `tryAgainOnWrongSeason` false, so the two cannot go on calling each other.
Task<std::optional<RegistrationResponse>> LeaguesController::RegisterAsync(std::string nickName,
                                                                           bool tryAgainOnWrongSeason) {
    try {
        const Ref<LeaguesData> data = _data.Get();
        // What has been painted up to now; a picture finished while the report waits or is on its way goes next time.
        PlayerMeta sent = data->Meta;
        // The time goes into both copies: the one sent, and the stored one that the next
        // NewReportTime compares with.
        data->Meta.Time = sent.Time = co_await NewReportTime();
        // A registration uses the group of the definitions, not the stored one, which is replaced
        // only once the server has accepted.
        const std::string group = data->Def()->DefaultSeasonAbGroup;
        RegistrationResponse response = co_await _api->Register(
            UserId(), nickName, data->ServerSeasonIdx, sent.ToJson(), CalculateMetaHash(sent), MakeUserData(), group);
        if (response.status == ResponseStatus::Registered) {
            const SeasonRawData& season = SeasonOf(response.season);
            // If 3 pictures were sent and a fourth was finished during the request,
            // PicturesCountDiff goes from 4 to 1 and that one waits for the next report.
            ForgetReported(data->Meta, sent);
            std::optional<UserData> own;
            const int place = TryFindLocalUserData(response.users, own) + 1;
            // The name is stored trimmed, though it was sent as typed.
            data->PlayerName = Trim(nickName);
            data->AbGroup = group;
            data->SetCurrentLeagueIdx(response.league_id);
            data->IsPlayerBanned = response.IsBanned();
            // A new record, not an edit of the old one, so nothing of an earlier season remains in
            // it.
            const auto record = New<SeasonData>();
            record->SeasonIdx = season.id;
            record->LeagueIdx = response.league_id;
            record->RoomIdx = response.room_id;
            record->SeasonEndTime = SeasonSeconds(season.EndTime());
            record->LeaderboardPlace = place;
            record->Score = own ? own->score : 0;
            data->CurrentSeasonData = record;
            data->ServerSeasonIdx = season.id;
            data->ParticipatedInLeagues = true;
            ScheduleNotifications(season.EndTime());
            Send(static_cast<int>(Reason::EnterLeague), record);
            Log(response.ToString());
            co_return response;
        }
        if (response.status == ResponseStatus::WrongSeason) {
            if (!tryAgainOnWrongSeason)
                throw std::runtime_error("Wrong season");
            // Brings the current season number; without it the second attempt would name the same
            // season again. A failed update is logged there and the attempt is made all the same.
            co_await UpdateConfigAsync();
            co_return co_await RegisterAsync(nickName, false);
        }
        Log(response.ToString());
        co_return response;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return std::nullopt;
}

Task<std::optional<RegistrationResponse>> LeaguesController::RegisterWithCurrentNameAsync() {
    return RegisterAsync(_data->PlayerName);
}

// Writes the season part of a successful save or load. The record is made if missing, since the
// season may have been dropped while the request was on its way. The season number goes to two
// places: the record, and ServerSeasonIdx, which later requests send. The league is left alone.
void LeaguesController::ApplySeasonAnswer(int64_t roomId, DateTime seasonEnd, int place, int score, int seasonId,
                                          bool banned) {
    const Ref<LeaguesData> data = _data.Get();
    if (!data->CurrentSeasonData)
        data->CurrentSeasonData = New<SeasonData>();
    const Ref<SeasonData> season = data->CurrentSeasonData;
    season->RoomIdx = roomId;
    season->SeasonEndTime = SeasonSeconds(seasonEnd);
    season->LeaderboardPlace = place;
    season->Score = score;
    season->SeasonIdx = seasonId;
    data->IsPlayerBanned = banned;
    data->ServerSeasonIdx = seasonId;
}

// Without a row of the player's own, the season closes in the current league, with no move up or
// down. With one, the row's league is where the player goes next.
void LeaguesController::CloseSeasonFromAnswer(const std::optional<UserData>& own, int place) {
    const Ref<LeaguesData> data = _data.Get();
    if (!own) {
        CloseCurrentSeason(data->CurrentLeagueIdx());
        return;
    }
    data->Meta.Score = own->score;
    // Written before the close, which copies the place into the results and sends the record with
    // its event.
    if (data->CurrentSeasonData) {
        data->CurrentSeasonData->Score = own->score;
        data->CurrentSeasonData->LeaderboardPlace = place;
    }
    CloseCurrentSeason(own->league_id);
}

// Sends the statistics gathered since the last accepted report. As in RegisterAsync, an empty
// result means an exception.
Task<std::optional<SaveResponse>> LeaguesController::ReportGameResultsAsync() {
    try {
        const Ref<LeaguesData> data = _data.Get();
        if (!data->CurrentSeasonData)
            throw std::runtime_error("Empty current season data");
        PlayerMeta sent = data->Meta;
        data->Meta.Time = sent.Time = co_await NewReportTime();
        SaveResponse response =
            co_await _api->Save(UserId(), data->CurrentSeasonData->RoomIdx, data->PlayerName, data->ServerSeasonIdx,
                                sent.ToJson(), CalculateMetaHash(sent), MakeUserData(), data->AbGroup);
        std::optional<UserData> own;
        const int place = TryFindLocalUserData(response.users, own) + 1;
        const int ownScore = own ? own->score : 0;
        switch (response.status) {
        case ResponseStatus::Saved: {
            // Comes before ForgetReported: should the season be missing, the statistics stay and
            // go with the next report.
            const SeasonRawData& season = SeasonOf(response.season);
            ForgetReported(data->Meta, sent);
            ApplySeasonAnswer(response.room_id, response.SeasonEndDate(), place, ownScore, season.id,
                              response.IsBanned());
            // The server's score replaces the one that SaveGameResultsMeta worked out on the
            // device.
            data->Meta.Score = ownScore;
            ScheduleNotifications(response.SeasonEndDate());
            Send(static_cast<int>(Reason::UpdateLeague), data->CurrentSeasonData);
            break;
        }
        // ForgetReported is not needed here, because closing the season empties the statistics as
        // a whole.
        case ResponseStatus::SeasonClosed: CloseSeasonFromAnswer(own, place); break;
        // The server does not know the player in this season. The configuration comes first for
        // its season number; then the registration carries the statistics, which have not been
        // subtracted yet. The caller still gets the answer to the save, with its refusing status,
        // even if the registration succeeds.
        case ResponseStatus::UserError:
        case ResponseStatus::WrongSeason:
            co_await UpdateConfigAsync();
            co_await RegisterWithCurrentNameAsync();
            break;
        default: break;
        }
        Log(response.ToString());
        co_return response;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return std::nullopt;
}

// Unlike registering and reporting, a failure here becomes an answer with the status Error and the
// exception's text, so the caller has a status in either case.
Task<LoadResponse> LeaguesController::LoadAsync() {
    try {
        co_return co_await LoadCore();
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return LoadResponse(ResponseStatus::Error, error.what());
    }
}

Task<LoadResponse> LeaguesController::LoadCore() {
    const Ref<LeaguesData> data = _data.Get();
    if (!data || !data->CurrentSeasonData)
        throw std::runtime_error("Empty current season data");
    LoadResponse response =
        co_await _api->Load(UserId(), data->ServerSeasonIdx, data->CurrentSeasonData->RoomIdx, data->AbGroup);
    std::optional<UserData> own;
    int place = TryFindLocalUserData(response.users, own) + 1;
    // The room was loaded but the player is not in it, so the server is asked again without naming
    // a room. The second answer replaces the first entirely, its status included, and the place is
    // counted anew in its list.
    if (response.status == ResponseStatus::Loaded && !own) {
        response = co_await _api->Load(UserId(), data->ServerSeasonIdx, data->AbGroup);
        place = TryFindLocalUserData(response.users, own) + 1;
    }
    switch (response.status) {
    case ResponseStatus::Loaded: {
        const SeasonRawData& season = SeasonOf(response.season);
        ApplySeasonAnswer(response.room_id, response.SeasonEndDate(), place, own ? own->score : 0, season.id,
                          response.IsBanned());
        data->ParticipatedInLeagues = true;
        ScheduleNotifications(response.SeasonEndDate());
        Send(static_cast<int>(Reason::UpdateLeague), data->CurrentSeasonData);
        break;
    }
    case ResponseStatus::SeasonClosed: CloseSeasonFromAnswer(own, place); break;
    // The season is dropped when the server itself refuses. A request that throws does not get
    // this far and leaves the season as it was.
    case ResponseStatus::UserError:
    case ResponseStatus::Error:
    case ResponseStatus::WrongSeason: data->CurrentSeasonData = nullptr; break;
    default: break;
    }
    Log(response.ToString());
    co_return response;
}

// The local data is cleared only after the server confirms the deletion; any other status, or an
// exception, changes nothing on the device.
Task<DeleteResponse> LeaguesController::DeleteAsync() {
    try {
        const Ref<LeaguesData> data = _data.Get();
        if (!data)
            throw std::runtime_error("Empty leagues data");
        DeleteResponse response = co_await _api->Delete(UserId(), _timeProvider->GetUtcTime());
        if (response.status == ResponseStatus::Deleted) {
            data->Clear(false);
            _leaguesNotifications->CancelNotifications();
            // Sent after the clearing, so there is no season to pass and the event sees the league
            // data already emptied.
            Send(static_cast<int>(Reason::ExitLeagues), nullptr);
        }
        Log(response.ToString());
        co_return response;
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return DeleteResponse(ResponseStatus::Error, error.what());
    }
}

Task<> LeaguesController::UpdateConfigAsync() {
    try {
        const Ref<LeaguesData> data = _data.Get();
        std::string group = data->Def()->DefaultSeasonAbGroup;
        // A season entered without a group goes on asking without one, which means the older
        // format with one zone for every league. In any other case the group of the definitions is
        // asked for.
        if (IsRegisteredInSeason() && data->AbGroup.empty())
            group.clear();
        const LoadConfigResponse response = co_await _api->LoadConfig(UserId(), group);
        if (response.status == ResponseStatus::Loaded) {
            // A ratio that cannot be one keeps the ratio in use.
            if (response.raw_score_ratio > 0 && std::isfinite(response.raw_score_ratio))
                data->RawScoreRatio = response.raw_score_ratio;
            // Both zone lists are replaced whole, while an answer without a season keeps the
            // season number in use.
            data->PromotionZones = response.promotion_zone_index;
            data->DemotionZones = response.demotion_zone_index;
            if (response.season)
                data->ServerSeasonIdx = response.season->id;
        }
        Log(response.ToString());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Starts the update and returns without waiting; its failures are logged inside the task.
void LeaguesController::UpdateConfig() {
    UpdateConfigAsync();
}

// Ends the running season and puts the player in `promotedLeagueIdx`, which may be above, below or
// equal to the current league. It works on the device alone, so it needs no answer from the
// server.
void LeaguesController::CloseCurrentSeason(int promotedLeagueIdx) {
    const Ref<LeaguesData> data = _data.Get();
    // This reference keeps the record alive for the results and the event after the league data
    // lets go of it.
    const Ref<SeasonData> season = data->CurrentSeasonData;
    if (!season) {
        Log::Exception("[Leagues] No season to close: Empty current season data");
        return;
    }
    const auto results = New<SeasonResultsData>();
    // Compared before the league and MaxLeagueIdx change below; afterwards MaxLeagueIdx is at
    // least the new league and the answer would be lost.
    results->IsNewLeagueUnlocked = data->CurrentLeagueIdx() > data->MaxLeagueIdx;
    results->SeasonStartLeagueIdx = data->CurrentLeagueIdx();
    results->PromotedLeagueIdx = promotedLeagueIdx;
    results->RoomIdx = season->RoomIdx;
    results->SeasonEndTime = season->SeasonEndTime;
    results->Place = season->LeaderboardPlace;
    data->SeasonResultsData = results;
    data->SetCurrentLeagueIdx(promotedLeagueIdx);
    data->MaxLeagueIdx = std::max(data->MaxLeagueIdx, promotedLeagueIdx);
    _leaguesNotifications->ScheduleNotifications(DateTime::FromUnixSeconds(season->SeasonEndTime));
    // Has to precede the next two steps, since the event is built from the league data with its
    // statistics.
    Send(static_cast<int>(Reason::EndLeague), season);
    data->Meta = PlayerMeta::Empty;
    data->CurrentSeasonData = nullptr;
    // Comes after the season is dropped, so the update sees no registration and asks for the group
    // of the definitions, not that of the old season.
    UpdateConfig();
}

// Adds one finished picture to the statistics without sending anything. Unfinished pictures,
// missing results and times when leagues are unavailable are ignored.
void LeaguesController::SaveGameResultsMeta(const Ref<PlayingLevelData>& endGameData) {
    const Ref<LeaguesData> data = _data.Get();
    if (!data->AreLeaguesAvailable() || !endGameData || !endGameData->Result || !endGameData->Result->IsCompleted)
        return;
    const Ref<LevelData> level = endGameData->Level;
    const int segments = level && level->Def ? level->Def->SegmentsCount : 0;
    // The segments become a score and then raw score again, so what is added is the raw worth of
    // the points themselves and not the segment count.
    const int score = data->ConvertRawScoreToScore(segments);
    const int raw = data->ConvertScoreToRawScore(score);
    data->SetIsLeaderboardAvailable(true);
    PlayerMeta& meta = data->Meta;
    // Members ending in Diff grow until a report is accepted; those ending in All are overwritten
    // with the present amount. With RawScore 900 and RawScoreDiff 0 after a report, a picture
    // worth 120 raw gives 1020 and 120. The sums stop at the limit of the type instead of
    // wrapping.
    meta.PicturesCountDiff = SaturatingAdd(meta.PicturesCountDiff, 1);
    meta.IsDonater = _inApps->Purchases.empty() ? 0 : 1;
    meta.RawScore = SaturatingAdd(meta.RawScore, raw);
    meta.RawScoreDiff = SaturatingAdd(meta.RawScoreDiff, raw);
    // Converted from the raw total, not summed picture by picture.
    meta.Score = data->ConvertRawScoreToScore(meta.RawScore);
    meta.BombAll = _boosters->GetBoosterAmount(BoosterType::Bomb);
    meta.BucketAll = _boosters->GetBoosterAmount(BoosterType::Bucket);
    meta.CatAll = _boosters->GetBoosterAmount(BoosterType::Cat);
    meta.DogAll = _boosters->GetBoosterAmount(BoosterType::Dog);
    // Without a level the picture still counts, with 0 segments, but adds no time and no spent
    // boosters.
    if (level) {
        meta.TimeDiff = SaturatingAdd(meta.TimeDiff, level->PaintTime);
        meta.BombDiff = SaturatingAdd(meta.BombDiff, level->BombsSpent);
        meta.BucketDiff = SaturatingAdd(meta.BucketDiff, level->BucketsSpent);
        meta.CatDiff = SaturatingAdd(meta.CatDiff, level->CatsSpent);
        meta.DogDiff = SaturatingAdd(meta.DogDiff, level->DogsSpent);
    }
    meta.GoldAmount = _resourcesData->Gold()->Amount();
    meta.UseCheats = _sessionStats->CheatsUsed ? 1 : 0;
    Log("Save game results meta");
}

// A missing level or definition is treated as a picture of 0 segments.
Ref<RewardDef> LeaguesController::CalculateLevelScoreReward(const Ref<LevelData>& levelData) const {
    return _data->CalculateLevelScoreReward(levelData && levelData->Def ? levelData->Def->SegmentsCount : 0);
}

int LeaguesController::ConvertRawScoreToScore(int rawScore) const {
    return _data->ConvertRawScoreToScore(rawScore);
}

int LeaguesController::ConvertScoreToRawScore(int score) const {
    return _data->ConvertScoreToRawScore(score);
}

} // namespace TansyBrook
