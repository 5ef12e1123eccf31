/*
 * Answers how much each event heats a meter built from several segments, and describes the heat
 * definitions to the runtime. A question that depends on the heat first finds the segment that
 * holds it, then goes to that segment with the heat counted from the segment's start. The averages
 * and the total take another path: they read the members of the basic segments directly, without a
 * heat.
 */
#include "defs/painting/heat_progress_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HeatProgressStatus) {
    FIELD(Low);
    FIELD(High);
}

DESCRIBE(HeatProgressIntervalData) {
    FIELD(From);
    FIELD(To);
    FIELD(DifficultyIncrement);
    FIELD(WaitWins);
    FIELD(WaitLooses);
    FIELD(Id);
}

DESCRIBE(LevelSizeAutoConfigData) {
    FIELD(Tag);
    FIELD(Config);
}

DESCRIBE(HeatProgressCoreMechanicDef, CoreMechanicDef) {
    FIELD(ErrorAnimThreshold);
    FIELD(SmoothDelay);
    FIELD(SmoothDuration);
    FIELD(CoolOffDelay);
    FIELD(CoolOffDuration);
    FIELD(LockDynamicBalanceOnBrushBooster);
    FIELD(Statuses);
    FIELD(IntervalData);
    FIELD(LevelSizeAutoConfigData);
    FIELD(NonActiveUserIntervalSec);
    FIELD(MinLevelTimeSec);
}

DESCRIBE(HeatProgressConfigDef::EffectData) {
    FIELD(IsEnabled);
    FIELD(FaultPaintOnPaintedEffectPath);
    FIELD(DestroyTime);
}

DESCRIBE(HeatProgressConfigDef, CoreMechanicConfigDef) {}

DESCRIBE(BasicHeatProgressConfigDef, HeatProgressConfigDef) {
    FIELD(MaxProgress);
    FIELD(ProgressPerSecPenalty);
    FIELD(FaultPaintPenalty);
    FIELD(FaultPaintInAlreadyPaintedPenalty);
    FIELD(CorrectPaintPenalty);
    FIELD(ColorDecreasedPenalty);
    FIELD(Effect);
}

DESCRIBE(ComplexHeatProgressConfigDef, HeatProgressConfigDef) {
    FIELD(Configs);
}

// Walks the passing segments in order and takes the length of each off the heat until the rest
// fits. With lengths 60 and 40, a heat of 75 gives the second segment at 15. A segment excludes
// its own end, so exactly 60 gives the second at 0.
ComplexHeatProgressConfigDef::Segment ComplexHeatProgressConfigDef::GetConfigAndProgress(float heat) const {
    Segment segment;
    for (const Ref<HeatProgressConfigDef>& config : Configs) {
        if (!RestrictionDefUtils::IsPasses(config->Restriction))
            continue;
        // Set before the length is checked, so that heat past the end keeps the last passing
        // segment: with lengths 60 and 40, 130 gives the second at 70.
        segment = {config, heat};
        if (heat < config->GetMaxProgress())
            break;
        heat -= config->GetMaxProgress();
    }
    // The config is still null here when the list is empty or every restriction fails.
    if (!segment.Config)
        throw std::logic_error("No configs available for ComplexHeatProgressConfigDef");
    return segment;
}

template <class Result>
Result ComplexHeatProgressConfigDef::AskSegment(Result (HeatProgressConfigDef::*question)(float) const,
                                                float heat) const {
    const Segment segment = GetConfigAndProgress(heat);
    // The call through the member pointer is virtual, so a segment that is itself complex searches
    // its own segments with the local heat.
    return ((*segment.Config).*question)(segment.Heat);
}

// With no passing segment this is 0, while the questions that take a heat throw.
float ComplexHeatProgressConfigDef::GetMaxProgress() const {
    float sum = 0;
    for (const Ref<HeatProgressConfigDef>& config : Configs) {
        if (RestrictionDefUtils::IsPasses(config->Restriction))
            sum += config->GetMaxProgress();
    }
    return sum;
}

float ComplexHeatProgressConfigDef::GetProgressPerSecPenalty(float heat) const {
    return AskSegment(&HeatProgressConfigDef::GetProgressPerSecPenalty, heat);
}

float ComplexHeatProgressConfigDef::GetFaultPaintPenalty(float heat) const {
    return AskSegment(&HeatProgressConfigDef::GetFaultPaintPenalty, heat);
}

float ComplexHeatProgressConfigDef::GetFaultPaintInAlreadyPaintedPenalty(float heat) const {
    return AskSegment(&HeatProgressConfigDef::GetFaultPaintInAlreadyPaintedPenalty, heat);
}

float ComplexHeatProgressConfigDef::GetCorrectPaintPenalty(float heat) const {
    return AskSegment(&HeatProgressConfigDef::GetCorrectPaintPenalty, heat);
}

float ComplexHeatProgressConfigDef::GetColorDecreasedPenalty(float heat) const {
    return AskSegment(&HeatProgressConfigDef::GetColorDecreasedPenalty, heat);
}

Ref<HeatProgressConfigDef::EffectData> ComplexHeatProgressConfigDef::GetEffectData(float heat) const {
    return AskSegment(&HeatProgressConfigDef::GetEffectData, heat);
}

float ComplexHeatProgressConfigDef::GetAverageProgress() const {
    return AverageOfBasic(&BasicHeatProgressConfigDef::ProgressPerSecPenalty);
}

float ComplexHeatProgressConfigDef::GetAverageColorDecreasedPenalty() const {
    return AverageOfBasic(&BasicHeatProgressConfigDef::ColorDecreasedPenalty);
}

float ComplexHeatProgressConfigDef::GetAverageCorrectPaintPenalty() const {
    return AverageOfBasic(&BasicHeatProgressConfigDef::CorrectPaintPenalty);
}

float ComplexHeatProgressConfigDef::GetTotalProgress() const {
    return SumOfBasic(&BasicHeatProgressConfigDef::MaxProgress);
}

// Restricted segments count too: with 60 passing and 40 restricted, the total is 100 while
// GetMaxProgress gives 60.
float ComplexHeatProgressConfigDef::SumOfBasic(float BasicHeatProgressConfigDef::* member) const {
    float sum = 0;
    for (const Ref<HeatProgressConfigDef>& config : Configs) {
        if (const auto basic = config.As<BasicHeatProgressConfigDef>())
            sum += (*basic).*member;
    }
    return sum;
}

// Length gives a segment no extra weight: penalties of 1 and 3 average 2, even if one segment is
// far longer. An empty list gives 0 and so avoids a division by zero.
float ComplexHeatProgressConfigDef::AverageOfBasic(float BasicHeatProgressConfigDef::* member) const {
    return Configs.empty() ? 0 : SumOfBasic(member) / static_cast<float>(Configs.size());
}

} // namespace TansyBrook
