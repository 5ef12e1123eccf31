/*
 * Turns the start and end of a painted picture into analytics events and into stored key values
 * that describe the current picture. The start handler takes snapshots of the time, the difficulty
 * and the player's progress, and the end handler measures against them, so an end makes sense only
 * after its start. Album events are derived along the way from the state of the picture's
 * collection. The order of writing values and sending events matters, because the stored values
 * are read back as parameters of events.
 */
#include "tracking/analytics_tracker.h"

#include <algorithm>

#include "analytics/analytics_service.h"
#include "analytics/events/level_events.h"
#include "analytics/trackers/analytics_core_collector.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/logging/log.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "defs/liveops/events_def.h"
#include "defs/records/in_apps_def.h"
#include "engine/render/texture.h"
#include "level/lobby_controller.h"
#include "model/painting/heat_progress_data.h"
#include "model/player/player_analytics_data.h"
#include "painting/gameplay/game_events.h"
#include "runtime/tasks/time.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"
#include "tracking/player_key_values.h"

namespace TansyBrook {

using namespace PlayerKeyValues;

void AnalyticsTracker::Setup() {
    _lobby->OnGameStarted.Subscribe(this, &AnalyticsTracker::HandleGameStart);
    _lobby->OnGameEnded.Subscribe(this, &AnalyticsTracker::HandleGameEnd);
}

void AnalyticsTracker::HandleGameStart(const StartGameResult& start) {
    _startTime = Time::Now();
    LevelData& level = *start.Level;
    // Must precede InfoOf, which copies the product and offer ids into the album part of the
    // event.
    TryFillExtraLevelInfo(level);
    LevelInfo info = InfoOf(start.Level);
    // The index is that of the last completed picture, and this one comes after it: 4 is reported
    // as 5.
    ++info.LevelIdx;
    // For this event, saved means that some pixels are painted, which replaces what IsSaved
    // returned. The album check below relies on it.
    info.IsSaved = level.SavedPixelsCount > 0;
    // Written before the event goes out, so that the stored values already describe this picture
    // and not the menu.
    WriteStartValues(level, info.SizeTag);
    _analytics->SendEvent<LevelStartEvent>(info, start.ProgressState == ProgressStateType::InProgress);

    const auto isBegun = [](const Ref<LevelData>& picture) { return picture->SavedPixelsCount > 0; };
    const Ref<LevelsCollectionSetData> album = AlbumOf(level);
    // An album starts with its first picture: nothing in it is completed and no current picture
    // has saved pixels. If another of its pictures already has 12 saved pixels, the event is not
    // sent.
    if (album && !info.IsSaved && !album->CompletedLevels->HasItems() &&
        std::ranges::none_of(album->CurrentLevels->Items(), isBegun))
        _analytics->SendEvent<AlbumStartedEvent>(info.Album);

    if (const auto heat = _mechanics->Find<HeatProgressMechanicData>())
        _startConfig = heat->DifficultyId;
    // Taken now because the end of this picture may change both; the end event reports them as
    // they stood before it.
    _prevCompletedLevelsCount = _collections->CompletedLevelsCount();
    const Ref<LevelData> last = _lobbyData->LastCompletedLevel();
    _prevLastLevelName = last ? last->Def->Id : "";
}

void AnalyticsTracker::HandleGameEnd(const Ref<PlayingLevelData>& playing) {
    TryFillExtraLevelInfo(*playing->Level);
    const LevelInfo info = InfoOf(playing->Level);
    const LevelOutcome outcome = OutcomeOf(*playing->Result);
    const bool isCompleted = playing->Result->IsCompleted;
    _data->SetKeyValue(LastLevelName, info.LevelId);
    _analytics->SendEvent<LevelEndEvent>(info, outcome);
    // Clears the current picture's values, so it has to follow the end event, which would
    // otherwise describe no picture. The count of completed levels also rises only after that
    // event.
    WriteEndValues(isCompleted);

    const Ref<LevelsCollectionSetData> album = AlbumOf(*playing->Level);
    // An album with a single completed picture sends no event. For three pictures with total times
    // of 120, 300 and 180 the event carries 600.
    if (isCompleted && album && album->IsCompleted() && album->CompletedLevels->Count() > 1) {
        int totalTime = 0;
        for (const Ref<LevelData>& picture : album->CompletedLevels->Items())
            totalTime += picture->TotalTime;
        _analytics->SendEvent<AlbumCompletedEvent>(info.Album, totalTime);
    }

    _lastGameSessionEndData = fmt::format("Image: [ {} ] painted for [ {} ]", info.LevelId, outcome.AttemptTime);
    Log::Trace("[AnalyticsTracker] " + _lastGameSessionEndData);
}

// Finds the product whose rewards include the album named by the picture's tag, and the first
// event record that offers that product. Both ids are stored on the level itself, so later calls
// return at once. If no product matches, the level is left as it was and the next call searches
// again; a product without a record sets only the product id.
void AnalyticsTracker::TryFillExtraLevelInfo(LevelData& level) const {
    if (!IsBlank(level.ProductId))
        return;
    const auto givesAlbum = [&](const Ref<RewardDef>& reward) {
        const auto album = reward.As<LevelsCollectionSetRewardDef>();
        return album && album->Id == level.Def->Tag;
    };
    for (const Ref<ProductDef>& product : _gameDef->InApps->Products) {
        if (std::ranges::any_of(product->Rewards, givesAlbum)) {
            level.ProductId = product->Id;
            for (const Ref<EventRecordDef>& record : _gameDef->Events->Records) {
                if (record->Event->OfferProductId() == product->Id) {
                    level.OfferId = record->Id;
                    break;
                }
            }
            return;
        }
    }
}

LevelInfo AnalyticsTracker::InfoOf(const Ref<LevelData>& level) const {
    const Ref<LevelsSizesDef> size = _collectionController->GetLevelSizeDef(level);
    const auto& buffs = level->Buffs().Items();
    return {.LevelIdx = _lobbyData->LastCompletedLevelIdx(),
            .LevelId = level->Def->Id,
            .RewardContext = level->RewardContext,
            .Segments = level->Def->SegmentsCount,
            .IsPremium = level->IsPremium,
            .WheelBuff = buffs.empty() ? PaintingBuffType::Unknown : buffs.front(),
            .AttemptsCount = level->AttemptsCount,
            .IsSaved = level->IsSaved(),
            .SavedPixelsCount = level->SavedPixelsCount,
            .SizeTag = size ? size->SizeTag : "",
            .SizeCanvas = level->Texture()->Width(),
            .Album = {level->Def->Tag, level->OfferId, level->ProductId}};
}

LevelOutcome AnalyticsTracker::OutcomeOf(const EndGameResult& result) const {
    // Completion is tested first, so a result flagged both completed and failed counts as a win.
    // The time is rounded: 61.6 becomes 62.
    LevelOutcome outcome{.Status = result.IsCompleted ? "win"
                                   : result.IsFailed  ? "exited_fail_screen"
                                                      : "exited_core_screen",
                         .AttemptTime = RoundToInt(Time::Now() - _startTime),
                         .Spent = {{"gold", AnalyticsCoreCollector::GetSpentResource(ResourceType::Gold)},
                                   {"brush_booster", GameEvents::Get(GameEventType::BrushActivated)},
                                   {"search_booster", GameEvents::Get(GameEventType::SearchActivated)}},
                         .Stats = AnalyticsCoreCollector::DumpStats(),
                         .CompletedLevelsAmount = _prevCompletedLevelsCount,
                         .LastLevelName = _prevLastLevelName};
    // Without the heat mechanic, or with a blank difficulty, the configuration fields keep their
    // defaults. The condition is given only when the difficulty changed between start and end.
    if (const auto heat = _mechanics->Find<HeatProgressMechanicData>(); heat && !IsBlank(heat->DifficultyId)) {
        outcome.StartConfig = _startConfig;
        outcome.EndConfig = heat->DifficultyId;
        if (outcome.StartConfig != outcome.EndConfig)
            outcome.ChangeCondition = heat->ConditionId;
    }
    return outcome;
}

// Returns null for a picture without a tag, so callers must check the result before using it.
Ref<LevelsCollectionSetData> AnalyticsTracker::AlbumOf(const LevelData& level) const {
    return IsBlank(level.Def->Tag) ? nullptr : _collections->GetCollection(level.Def->Tag);
}

void AnalyticsTracker::WriteStartValues(const LevelData& level, const std::string& sizeTag) {
    _data->SetKeyValue(IsMeta, "False");
    _data->SetKeyValue(CurrentLevelName, level.Def->Id);
    _data->SetKeyValue(CurrentLevelSize, sizeTag);
    _data->SetKeyValue(CurrentLevelIsSaved, FormatValue(level.IsSaved()));
    _data->SetIntKeyValue(CurrentLevelSavedTimes, level.SavedTimesCount);
    // Written only in the energy test; WriteEndValues and the code that reads the values for
    // events test the same condition, so the three must change together.
    if (AbTestsData::ENERGY())
        _data->SetKeyValue(CurrentLevelRarity, level.Def->Rarity);
}

void AnalyticsTracker::WriteEndValues(bool isCompleted) {
    _data->SetKeyValue(IsMeta, "True");
    // The same keys that WriteStartValues fills. One missed here would keep describing the
    // finished picture while the player is in the menus.
    for (const char* key : {CurrentLevelName, CurrentLevelSize, CurrentLevelIsSaved, CurrentLevelSavedTimes})
        _data->SetKeyValue(key, NoPicture);
    if (AbTestsData::ENERGY())
        _data->SetKeyValue(CurrentLevelRarity, NoPicture);
    if (isCompleted)
        _data->IncreaseIntKeyValue(LevelsCompleted);
    // Refreshed after each picture, completed or not, and left at its old value when there is no
    // default collection.
    if (const Ref<LevelsCollectionSetData> gallery = _collections->TryGetDefaultCollection())
        _data->SetIntKeyValue(BalanceSavedPictures, gallery->CurrentLevels->Count());
}

} // namespace TansyBrook
