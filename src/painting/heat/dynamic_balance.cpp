/*
 * Picks the heat meter's config for a picture and, when the picture ends, decides whether the
 * player's difficulty moves. SelectConfig comes first, since it notes whether the config was
 * forced by the picture or its size, which blocks a move later. At the end the heat, measured or
 * projected, becomes a percentage that selects an interval; the interval gives the step and the
 * streaks it waits for. Both endings pass through Change or Keep into Report, which fills the
 * debug data and sends the event. The marks for brush, override and earlier decision live as long
 * as the object, so it serves a single picture.
 */
#include "painting/heat/dynamic_balance.h"

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/events/painting_events.h"
#include "catalogue/pictures/level_data.h"
#include "core/logging/log.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "model/level/win_loose_streak_data.h"
#include "painting/heat/heat_progress_cheat_data.h"
#include "runtime/text/format.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

using ChangeEvent = DynamicBalanceChangeEvent;

/// Cells a second; a slower player is taken to be standing still.
constexpr float SlowestSpeed = 0.001f;

template <class T>
void TraceLevel(std::string_view name, const T& value) {
    Log::Trace(Format("[LevelData]: {0}: {1}", name, value));
}

/// Logs one figure of the projection and passes it on.
template <class T>
T Traced(std::string_view name, T value) {
    Log::Trace(Format("[ProcessDynamicBalance] {0}: {1}", name, value));
    return value;
}

} // namespace

// _def is read from the member _data, because the parameter has been moved from by then; _data
// must therefore stay declared before _def.
DynamicBalance::DynamicBalance(Ref<HeatProgressMechanicData> data, Ref<LevelData> level)
    : _data(std::move(data)), _def(_data->Def.As<HeatProgressCoreMechanicDef>()), _level(std::move(level)) {}

Ref<HeatProgressConfigDef> DynamicBalance::SelectConfig() {
    // A picture that names a difficulty gets that config or none: a missing id does not fall
    // through to the size class or the player's index.
    if (const std::string& difficulty = _level->Def->Difficulty; !difficulty.empty()) {
        if (const Ref<CoreMechanicConfigDef> config = FindConfig(difficulty))
            return Selected(config, true, "Current config:");
        Log::Error("[HeatProgress]: Can't find " + difficulty, LogMessageImportance::Low);
        return nullptr;
    }
    // A size class without a pinned config, or pinned to an id that is not in the list, gives null
    // here and leaves the choice to the player's index. Only that last way leaves the config
    // unmarked, so only then can the ending move the difficulty.
    if (const Ref<CoreMechanicConfigDef> config = FindSizeConfig())
        return Selected(config, true, "LevelSizeAutoConfigData");
    if (_data->DifficultyIndex >= 0 && _data->DifficultyIndex < std::ssize(_def->Configs))
        return Selected(_def->Configs[_data->DifficultyIndex], false, "Current config:");
    Log::Error("[HeatProgress]: _heatProgressMechanicData.DifficultyIndex >= configs.Length",
               LogMessageImportance::Low);
    return nullptr;
}

Ref<CoreMechanicConfigDef> DynamicBalance::FindConfig(const std::string& id) const {
    const auto found = std::ranges::find(_def->Configs, id, &CoreMechanicConfigDef::Id);
    return found != _def->Configs.end() ? *found : nullptr;
}

Ref<CoreMechanicConfigDef> DynamicBalance::FindSizeConfig() const {
    const std::vector<Ref<LevelsSizesDef>>& sizes = _gameDef->LevelsCollection->SizesDefs;
    std::string tag = "unknown";
    // Walks from the last size down while the picture still fits, so the smallest fitting class
    // wins; this relies on the sizes being sorted by rising MaxSegments. With limits 100, 300 and
    // 900, a picture of 250 segments passes 900 and 300, stops at 100 and gets the tag of 300. One
    // of 1000 segments stops at once and stays "unknown".
    for (auto size = sizes.rbegin(); size != sizes.rend() && (*size)->MaxSegments >= _level->Def->SegmentsCount; ++size)
        tag = (*size)->SizeTag;
    const auto pinned = std::ranges::find(_def->LevelSizeAutoConfigData, tag, &LevelSizeAutoConfigData::Tag);
    return pinned != _def->LevelSizeAutoConfigData.end() ? FindConfig(pinned->Config) : nullptr;
}

Ref<HeatProgressConfigDef> DynamicBalance::Selected(const Ref<CoreMechanicConfigDef>& config, bool isOverridden,
                                                    std::string_view logPrefix) {
    _cheatData->ConfigOverriden = _configOverriden = isOverridden;
    _cheatData->CurrentConfig = config->Id;
    Log::Trace(fmt::format("[HeatProgress]: {} {}", logPrefix, config->Id));
    return config.As<HeatProgressConfigDef>();
}

/// A saved index may lie beyond a list that has since been shortened.
std::string DynamicBalance::DifficultyId() const {
    const int index = _data->DifficultyIndex;
    return index >= 0 && index < std::ssize(_def->Configs) ? _def->Configs[index]->Id : _data->DifficultyId;
}

void DynamicBalance::OnStarted() {
    TraceLevel("Difficulty", _level->Def->Difficulty);
    TraceLevel("Idx", _level->Idx);
    TraceLevel("ErrorsCount", _level->ErrorsCount);
    TraceLevel("PaintTime", _level->PicturePaintingTime);
    TraceLevel("LooseStreak", _streaks->LooseStreak);
    TraceLevel("WinStreak", _streaks->WinStreak);
    _cheatData->LockedByBrush = false;
    // Without a saved id the player starts at the first config, whatever index was stored.
    if (_data->DifficultyId.empty())
        _data->SetDifficulty(0, CheckedAt(_def->Configs, 0)->Id, {});
}

void DynamicBalance::OnBrushUsed() {
    // Only OnCompleted consults _brushUsed; a failed picture is judged with or without the brush.
    if (_def->LockDynamicBalanceOnBrushBooster)
        _cheatData->LockedByBrush = _brushUsed = true;
}

void DynamicBalance::OnCompleted(const HeatProgressConfigDef& config, float heat) {
    Log::Trace("[ProcessDynamicBalance] OnDrawingFinished");
    Traced("canProcessBalance", Format("{0} && {1} && {2}", !_brushUsed, !_configOverriden, !_recalculated));
    // Refused attempts count too, and the count goes up before the report that carries it.
    ++_data->ChangeCountAttempt;
    if (_brushUsed || _configOverriden || _recalculated) {
        // A refusal still assesses the heat, so that the report has its percentage and interval.
        Keep(Assess(config, heat),
             ChangeEvent::GetAbuseSystemReason(
                 {.ConfigOverriden = _configOverriden, .ConfigRecalculated = _recalculated, .BrushUsed = _brushUsed}));
    } else {
        ProcessBalanceWithTimerValue(config, heat);
    }
}

void DynamicBalance::OnFailed(const HeatProgressConfigDef& config, const Failure& failure) {
    Log::Trace("[ProcessDynamicBalance] ProcessDynamicBalance");
    ++_data->ChangeCountAttempt;
    // Both limits are strict: with a minimum of 20 s, a failure at 19 s is too short and one at 20
    // s is not. The menu's switch turns both checks off together.
    const bool isTooShort = _cheatData->EnableAntiAbuseSystem && _level->PicturePaintingTime < _def->MinLevelTimeSec;
    const bool isIdle = _cheatData->EnableAntiAbuseSystem && failure.SecondsSinceInput > _def->NonActiveUserIntervalSec;
    Traced("canProcessBalance",
           Format("{0} || {1} || {2} || {3}", _configOverriden, _recalculated, isIdle, isTooShort));
    const bool isAbuse = isTooShort || isIdle;
    if (!isAbuse && !_configOverriden && !_recalculated) {
        // The heat at a failure says little about the whole picture, so the projection to the last
        // cell is judged in its place.
        ProcessBalanceWithTimerValue(config, ProjectHeat(config, failure));
        return;
    }
    // Counted even where an overridden config would have blocked the move anyway.
    if (isAbuse)
        _data->IncreaseAbuseCount();
    _recalculated = _cheatData->EnableSingleChangeConfigSystem;
    Keep(Assess(config, failure.Heat),
         ChangeEvent::GetAbuseSystemReason(
             {.ConfigOverriden = _configOverriden, .ConfigRecalculated = _recalculated, .IsNonActiveUser = isIdle}),
         isAbuse);
}

/// The heat at the last cell, had the player gone on at the same pace with as many mistakes.
float DynamicBalance::ProjectHeat(const HeatProgressConfigDef& config, const Failure& failure) const {
    // For example, 40 of 100 cells in 80 s with 4 errors is 0.5 cells a second and 3 errors a
    // minute. The other 60 cells take 120 s and bring 6 errors. At 5 points an error and 0.2 a
    // second, that warms by 30 + 24 = 54. At 0.5 a cell and 2 for each of 3 colours, it cools by
    // 30 + 6 = 36. The change of 18 is added to the config's total progress.
    const float time = Traced("paintTime", _level->PicturePaintingTime);
    const auto perSecond = [time](int count) { return time > 0 ? static_cast<float>(count) / time : 0; };
    Traced("pixelsLength", failure.TotalCells);
    const float speed = Traced("paintSpeedPerSec", perSecond(Traced("paintedFragments", failure.PaintedCells)));
    const float errorsPerMinute = Traced("errorsPerMinute", perSecond(Traced("errorsCount", _level->ErrorsCount)) * 60);
    const auto colors = static_cast<float>(Traced("remainColors", failure.RemainingColors));
    const auto cells = static_cast<float>(Traced("remainPixels", failure.TotalCells - failure.PaintedCells));

    // Guards the division by speed. For a player who stands still, the time, the errors and both
    // coolings are all 0, so the result is the config's total progress alone.
    const bool isMoving = speed > SlowestSpeed;
    const float seconds = Traced("timeToFillPictureInSec", isMoving ? cells / speed : 0);
    const float errors = Traced("possibleErrors", Traced("timeToFillPictureInMinutes", seconds / 60) * errorsPerMinute);
    const float byErrors = Traced("errorsPointsPerMin", errors * config.GetFaultPaintPenalty(failure.Heat));
    const float byTime = Traced("paintPointsRemain", seconds * config.GetAverageProgress());
    const float warming = Traced("totalPointForTimer", byErrors + byTime);

    // The absolute value lets the config write a penalty as -0.5 or 0.5: it cools either way.
    const float coolingRate = Traced("subtractionPerSec", std::abs(config.GetAverageCorrectPaintPenalty() * speed));
    const float byCells = Traced("subtractForRemainPixels", seconds * coolingRate);
    const float byColors =
        Traced("subtractForRemainColors", isMoving ? std::abs(config.GetAverageColorDecreasedPenalty() * colors) : 0);
    const float change = warming - Traced("totalSubtract", byCells + byColors);
    Log::Trace(Format("[ProcessDynamicBalance]: totalTimerProgress: {0}", change));
    return change + config.GetTotalProgress();
}

DynamicBalance::Outcome DynamicBalance::Assess(const HeatProgressConfigDef& config, float heat) const {
    // A heat of 150 with a maximum of 200 gives 75. A projected heat is not clamped, so the
    // percentage can fall outside 0 to 100. The first interval that contains it wins, so their
    // order matters where they overlap; if none does, the first in the list is used.
    const float percent = heat / config.GetMaxProgress() * 100;
    const auto found = std::ranges::find_if(
        _def->IntervalData, [=](const HeatProgressIntervalData& interval) { return interval.IsInInterval(percent); });
    return {heat, percent, found != _def->IntervalData.end() ? *found : CheckedAt(_def->IntervalData, 0)};
}

void DynamicBalance::ProcessBalanceWithTimerValue(const HeatProgressConfigDef& config, float heat) {
    const Outcome outcome = Assess(config, heat);
    Log::Trace(Format("[ProcessDynamicBalance]: timerValue: {0}", heat));
    Log::Trace(Format("[ProcessDynamicBalance]: timerValuePercent: {0}", outcome.Percent));
    const int step = outcome.Interval.DifficultyIncrement;
    const int index = _data->DifficultyIndex;
    // With 5 configs, index 3 and step 4 give 7, which is clamped to 4. A saved index of 7 is
    // pulled back to 4 even by a step of 0, and that counts as a change. The list must not be
    // empty, or the upper bound would lie below the lower.
    const int next = std::clamp(SaturatingAdd(index, step), 0, static_cast<int>(_def->Configs.size()) - 1);
    // The streaks are tested first, so an interval that is still waiting is reported as such even
    // where the index could not have moved.
    if (!IsInCondition(outcome.Interval))
        Keep(outcome, ChangeEvent::NotEnoughLevelsInARow);
    else if (next != index)
        Change(outcome, next);
    else if (step == 0)
        Keep(outcome, ChangeEvent::ZeroDifficultyIncrement);
    else
        Keep(outcome, index == 0 ? ChangeEvent::MinDifficultyReached : ChangeEvent::MaxDifficultyReached);
    // A decision to keep the difficulty uses up the picture's single decision as well. This
    // matters for a picture that fails, is continued and then ends again.
    _recalculated = _cheatData->EnableSingleChangeConfigSystem;
}

bool DynamicBalance::IsInCondition(const HeatProgressIntervalData& interval) const {
    TraceLevel("LooseStreak", _streaks->LooseStreak);
    TraceLevel("WinStreak", _streaks->WinStreak);
    TraceLevel("intervalData.WaitLooses", interval.WaitLooses);
    TraceLevel("intervalData.WaitWins", interval.WaitWins);
    // Both streaks must be long enough; a wait of 0 asks nothing. Waits of 2 losses and 0 wins
    // pass from the second loss in a row.
    return _streaks->LooseStreak >= interval.WaitLooses && _streaks->WinStreak >= interval.WaitWins;
}

void DynamicBalance::Change(const Outcome& outcome, int index) {
    // Taken before SetDifficulty, since DifficultyId reads the index that is about to change.
    const std::string previous = DifficultyId();
    const std::string& next = _def->Configs[index]->Id;
    Log::Trace("[ProcessDynamicBalance]: next config: " + next);
    _data->SetDifficulty(index, next, outcome.Interval.Id);
    ++_data->ChangeCount;
    _cheatData->NextDifficulty = next;
    // This is the interval's step, not the distance moved: a step of 4 that was clamped to one
    // place still shows 4.
    _cheatData->LevelTransition = outcome.Interval.DifficultyIncrement;
    // Must come before ResetAfterChange, so that the event is built from the counters as they
    // stood at the change.
    Report(outcome, previous, {}, false);
    _data->ResetAfterChange();
}

void DynamicBalance::Keep(const Outcome& outcome, const std::string& reason, bool isAbuse) {
    _cheatData->NextDifficulty = "---";
    _cheatData->LevelTransition = 0;
    Report(outcome, DifficultyId(), reason, isAbuse);
}

void DynamicBalance::Report(const Outcome& outcome, const std::string& previous, const std::string& reason,
                            bool isAbuse) {
    _cheatData->PreviousDifficulty = previous;
    _cheatData->HeatMeterLevel = outcome.Heat;
    _cheatData->HeatMeterLevelPercent = outcome.Percent;
    // After a change DifficultyId already gives the new id, which is why the old one is passed in;
    // after Keep the two are equal.
    _analytics->SendEvent<ChangeEvent>(_data->ChangeCount, previous, DifficultyId(), outcome.Interval.Id,
                                       _data->AbuseCountConfig, _data->TimeTillChange, _data->ChangeCountAttempt,
                                       isAbuse ? ChangeEvent::AbuseSystemActivated
                                               : ChangeEvent::AbuseSystemDeactivated,
                                       reason, _level->AttemptsCount);
}

} // namespace TansyBrook
