/*
 * Keeps two progress values for the current tier: the true one, which decides tier changes, and
 * the shown one, which may lag above it. Paint calls raise or lower them cell by cell, and Update
 * drains them with time. While the immune timer runs, just the shown value drains and pulses are
 * added on top; SettleAt makes both values equal again.
 */
#include "painting/star_progress/multiplier_progress.h"

#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

float Share(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

float StepOf(const ScoresMultiplier& tier) {
    // A tier of 20 cells gives 0.05 a cell. A count of 0 is treated as 1, which avoids dividing by
    // zero.
    return 1 / static_cast<float>(std::max(tier.PaintPixelsPerLevelUp, 1));
}

} // namespace

const ScoresMultiplier& MultiplierProgress::CurrentMultiplier() const {
    return CheckedAt(_config->ScoresMultipliers, _tier);
}

float MultiplierProgress::PerTierVisualProgress() const {
    float progress = _perTierVisualProgress;
    for (const SinglePulse& pulse : _visualPulses)
        progress += pulse.Value;
    return Clamp01(progress);
}

void MultiplierProgress::OnSuccessPaint(PaintContext::SourceType source) {
    using enum PaintContext::SourceType;
    if (source == PixelBrushTool && _config->IsBrushToolMaximizeMultiplier) {
        SetTier(std::numeric_limits<int>::max());
        SettleAt(1);
    } else if (source == PixelPointTool || source == PixelBrushTool ||
               _config->SuccessMode != MultiplierSuccessMode::UserOnly) {
        OnProgressIncrease();
    }
}

void MultiplierProgress::OnProgressIncrease() {
    _hasSuccessPaints = true;
    _perTierProgress += StepOf(CurrentMultiplier());
    if (_perTierProgress < 1)
        return;
    _visualPulses.clear();
    // The excess carries over: 0.95 + 0.1 climbs one tier and leaves 0.05. On the last tier
    // SetTier holds the index while the progress still wraps.
    for (; _perTierProgress >= 1; --_perTierProgress)
        SetTier(_tier + 1);
    _perTierVisualProgress = 1;
    // Read after the climb, so the new tier's own immune time applies.
    _coolDownImmuneTimer = CurrentMultiplier().CoolDownImmuneTime();
}

void MultiplierProgress::OnFaultPaint() {
    if (_config->FaultMode == MultiplierFaultMode::DicreaseTier) {
        SetTier(_tier - 1);
        return;
    }
    const float penalty = CurrentMultiplier().PaintFaultTierProgressPenaltyNormalized;
    _perTierProgress -= penalty;
    _perTierVisualProgress -= penalty;
    // Outside the immune time the progress may fall below 0, and the next Update then drops to the
    // first tier.
    if (IsImmune())
        _perTierProgress = std::max(_perTierProgress, 0.0f);
}

void MultiplierProgress::Update(float seconds) {
    const float decay = CurrentMultiplier().CoolDownPerSecondNormalized * seconds;
    _coolDownImmuneTimer -= seconds;
    if (IsImmune()) {
        UpdatePulses(seconds);
        _perTierVisualProgress -= decay;
        // Once the shown bar has drained down to the true progress, the immune time ends early and
        // ordinary decay resumes.
        if (_perTierVisualProgress <= _perTierProgress)
            SettleAt(_perTierProgress);
    } else if (_perTierProgress > decay) {
        SettleAt(_perTierProgress - decay);
    } else {
        _tier = 0;
        SettleAt(0);
    }
    // UpdatePulses reads this flag, so it is cleared last. However many cells were painted between
    // two updates, they give one pulse.
    _hasSuccessPaints = false;
}

void MultiplierProgress::UpdatePulses(float seconds) {
    const MultiplierPulseData& shape = _config->MultiplierPulse;
    for (SinglePulse& pulse : _visualPulses) {
        pulse.Timer += seconds;
        const float share = Share(pulse.Timer, pulse.IsDecreasing ? shape.DecreaseTime : shape.IncreaseTime);
        pulse.Value = pulse.TargetValue * (pulse.IsDecreasing ? 1 - share : share);
        // A pulse that has reached its target restarts its timer and falls back to 0 over the
        // decrease time.
        if (!pulse.IsDecreasing && share >= 0.9999f) {
            pulse.IsDecreasing = true;
            pulse.Timer = 0;
        }
    }
    std::erase_if(_visualPulses,
                  [&](const SinglePulse& pulse) { return pulse.IsDecreasing && pulse.Timer > shape.DecreaseTime; });
    if (_hasSuccessPaints)
        _visualPulses.push_back({.TargetValue = shape.Factor * StepOf(CurrentMultiplier())});
}

void MultiplierProgress::SetTier(int tier) {
    // The upper bound also absorbs the huge index passed for the brush.
    _tier = std::max(0, std::min(tier, static_cast<int>(_config->ScoresMultipliers.size()) - 1));
}

/// Ends the immune time.
void MultiplierProgress::SettleAt(float progress) {
    _perTierProgress = _perTierVisualProgress = progress;
    _coolDownImmuneTimer = 0;
    _visualPulses.clear();
}

} // namespace TansyBrook
