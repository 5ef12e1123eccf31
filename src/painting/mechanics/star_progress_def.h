#pragma once

#include <string>
#include <vector>

#include "defs/painting/core_mechanic_def.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// Says only when star progress is played; its tuning is the StarProgressConfig.
struct StarProgressCoreMechanicDef : CoreMechanicDef {
    Ref<ICoreMechanic> ResolveController(Container& container) const override;
};

struct StarProgressConfigDef : CoreMechanicConfigDef {};

/// The points of the cells of one stroke: `Base` for the first, and `Delta` more for each after it.
struct ArithmeticProgressionData {
    /// For the n-th cell, counted from 1.
    float Member(int n) const { return n < 1 ? 0 : Base + Delta * static_cast<float>(n - 1); }

    /// Seconds without painting after which the stroke is over.
    float TapEndedTime = 1;
    float Base = 15;
    float Delta = 1;
};

/// One tier of the score multiplier. Progress within a tier runs from 0 to 1.
struct ScoresMultiplier {
    float CoolDownImmuneTime() const { return 1 / CoolDownPerSecondNormalized; }

    float PaintFaultTierProgressPenaltyNormalized = 0;
    int Multiplier = 1;
    float CoolDownPerSecondNormalized = 0.2f;
    int PaintPixelsPerLevelUp = 4;
};

struct MultiplierPulseData {
    float Factor = 1;
    float IncreaseTime = 0.1f;
    float DecreaseTime = 0.25f;
};

/// A marker on the score bar, and what reaching it pays.
struct RewardModifierData {
    float PositionNormalized = 0.15f;
    int Stars = 0;
    /// A share of the picture's gold.
    float GoldNormalized = 0;
};

/// The markers for the pictures of one size class.
struct RewardModifierDataCollection {
    std::string ImageSizeTag = "L";
    std::vector<RewardModifierData> Items;
    bool IsLastVisualOffsetSpecified = true;
    /// The length of the bar after the last marker.
    float LastVisualOffsetNormalized = 0.07f;
};

/// Bounds the groups of cells that the best score assumes to be painted in one stroke.
struct MaxScoresComputeData {
    Vector2Int MaxSize{32, 16};
    bool GrowLinkedGroupToMaxSize = true;
};

enum class MultiplierSuccessMode { Any = 1, UserOnly };
enum class MultiplierFaultMode { DicreaseTier = 1, DicreaseTierProgress };

/// Settings/StarProgress.json, a single instance.
struct StarProgressConfig : virtual Object {
    /// The multiplier that the best score assumes for that cell of a flawless stroke, counted from 1.
    int GetPotentialMultiplication(int pixelsPainted) const;

    ArithmeticProgressionData ArithmeticProgression;
    float BrushToolTapEndedTime = 1;
    MultiplierPulseData MultiplierPulse;
    MaxScoresComputeData MaxScoresCompute;
    MultiplierSuccessMode SuccessMode = MultiplierSuccessMode::UserOnly;
    MultiplierFaultMode FaultMode = MultiplierFaultMode::DicreaseTierProgress;
    bool IsBrushToolMaximizeMultiplier = true;
    std::vector<ScoresMultiplier> ScoresMultipliers;
    /// The first also serves a size class that has none.
    std::vector<RewardModifierDataCollection> ProgressRewards;
};

} // namespace TansyBrook
