/*
 * Drives both energy generators from one shared tick, with the derived classes supplying the data,
 * definition and resource. A tick first settles the infinite mode, then, if the resource is
 * finite, turns the whole periods elapsed since LastGenTime into units. Spans are only recorded
 * when they are added; the tick switches the resource.
 */
#include "model/generators/generator_controller.h"

#include <algorithm>

#include "core/time/time_provider.h"
#include "defs/game_def.h"
#include "defs/records/generator_def.h"
#include "model/resources/resources_data.h"
#include "runtime/types/registry.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

// Counts from the later of the current end and now. At 1000, adding 600 to an end of 1300 gives
// 1900, while an unset or past end gives 1600.
void ExtendInfiniteSpan(GeneratorData& data, int now, int seconds) {
    data.SetInfiniteEnergyEndTime(SaturatingAdd(std::max(data.InfiniteEnergyEndTime(), now), seconds));
}

} // namespace

void GeneratorControllerBase::Tick() {
    if (!_isRunning || !_time->IsSynchronized())
        return;
    // Must come first: a span that ends in this tick lets generation resume in the same tick.
    InfiniteEnergyCheckTick();
    if (!Resource().IsInfinite())
        EnergyGenerationTick();
}

void GeneratorControllerBase::InfiniteEnergyCheckTick() {
    const int end = Data().InfiniteEnergyEndTime();
    if (Resource().IsInfinite() && (end < 0 || Now() > end)) {
        // Switch before clearing the end, because the gameplay generator's SwitchInfinite derives
        // the span's length from it.
        SwitchInfinite(false);
        Data().SetInfiniteEnergyEndTime(GeneratorData::NotSet);
    } else if (!Resource().IsInfinite() && Now() < end) {
        SwitchInfinite(true);
    }
}

void GeneratorControllerBase::EnergyGenerationTick() {
    GeneratorData& data = Data();
    const GeneratorDef& def = Definition();
    const int now = Now();
    // A pause within its maximum stops generation here; a longer one falls through to Unpause,
    // which credits no more than the maximum.
    if (IsPaused() && now - data.PauseTime() <= def.MaxPauseDuration)
        return;
    Unpause();
    if (data.LastGenTime() < 0)
        SetLastGenTime(now);

    const int periods = CheckedDivide(now - data.LastGenTime(), def.Period);
    if (periods > 0) {
        // Moves on by whole periods rather than to now, so the started period is kept. With a
        // period of 300, a start of 1000 and now at 1700, two periods are granted and the start
        // becomes 1600, leaving 100 seconds counted.
        SetLastGenTime(data.LastGenTime() + periods * def.Period);
        const int leftOver = Grant(SaturatingCast<int>(int64_t{periods} * def.Amount));
        data.SetOverGenerated(SaturatingAdd(data.OverGenerated(), leftOver));
    }
    // A clock that went back starts the period again, and a full resource holds it at its start.
    if (periods < 0 || Resource().IsFull())
        SetLastGenTime(now);
}

void GeneratorControllerBase::Pause() {
    if (!IsPaused())
        Data().SetPauseTime(Now());
}

void GeneratorControllerBase::Unpause() {
    // Without the real time the pause cannot be measured; it then runs out by itself.
    if (!IsPaused() || !_time->IsSynchronized())
        return;
    // A generator paused before its first tick has no period to move.
    if (Data().LastGenTime() >= 0)
        SetLastGenTime(Data().LastGenTime() + std::min(Now() - Data().PauseTime(), Definition().MaxPauseDuration));
    // Cleared last, since the shift above still needs the pause's start.
    Data().SetPauseTime(GeneratorData::NotSet);
}

// Both times are set together so that NextGenTime stays one period after the start; change the
// start through here, not directly on the data.
void GeneratorControllerBase::SetLastGenTime(int time) {
    Data().SetLastGenTime(time);
    Data().SetNextGenTime(SaturatingAdd(time, Definition().Period));
}

void GeneratorControllerBase::ApplyOverGenerated() {
    Grant(Data().OverGenerated());
    Data().SetOverGenerated(0);
}

int GeneratorControllerBase::CalculateTimeTo(int requiredAmount) const {
    const int64_t missing = int64_t{requiredAmount} - Resource().Amount();
    if (missing <= 0)
        return 0;
    const GeneratorDef& def = Definition();
    // Rounds up to whole periods: 12 missing units at 5 a period need 3. Counting from LastGenTime
    // then credits the part of the current period already elapsed.
    const int64_t periods = CheckedDivide(missing + def.Amount - 1, def.Amount);
    return SaturatingCast<int>(Data().LastGenTime() + periods * def.Period - Now());
}

int GeneratorControllerBase::Now() const {
    return _time->GetUtcTime();
}

int GeneratorControllerBase::Grant(int units) {
    return Resource().Add(units, false, {EnumName(ResourceChangeReason::EnergyGenerator), ""});
}

void GeneratorController::AppendInfiniteEnergyDuration(int seconds) {
    ExtendInfiniteSpan(*_data, Now(), seconds);
}

const GeneratorDef& GeneratorController::Definition() const {
    return *_gameDef->Generator;
}

ResourceData& GeneratorController::Resource() const {
    return *_resources->Energy();
}

void GeneratorController::SwitchInfinite(bool infinite) {
    Resource().SetInfinite(infinite, 0, {});
}

void GameplayEnergyGeneratorController::AppendInfiniteEnergyDuration(int seconds, std::string reason) {
    _data->SetInfiniteReason(std::move(reason));
    // The start moves to now even when a span is extended, so the length later reported runs from
    // the last extension.
    _data->SetInfiniteEnergyStartTime(Now());
    ExtendInfiniteSpan(*_data, Now(), seconds);
}

void GameplayEnergyGeneratorController::ResetInfiniteEnergy() {
    if (_data->InfiniteEnergyEndTime() <= 0)
        return;
    // Zero lies in the past for the game clock, so the next tick sees the span as over and
    // switches the mode off.
    _data->SetInfiniteEnergyStartTime(0);
    _data->SetInfiniteEnergyEndTime(0);
}

const GeneratorDef& GameplayEnergyGeneratorController::Definition() const {
    return *_gameDef->GameplayEnergyGenerator;
}

ResourceData& GameplayEnergyGeneratorController::Resource() const {
    return *_resources->GameplayEnergy();
}

void GameplayEnergyGeneratorController::SwitchInfinite(bool infinite) {
    const int seconds = _data->InfiniteEnergyEndTime() - _data->InfiniteEnergyStartTime();
    Resource().SetInfinite(infinite, seconds, {_data->InfiniteReason() + (infinite ? "_start" : "_end"), ""});
}

} // namespace TansyBrook
