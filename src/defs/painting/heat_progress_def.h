#pragma once

#include <string>
#include <vector>

#include "defs/painting/core_mechanic_def.h"

namespace TansyBrook {

/// A band of the meter, which the widget shows in a look of its own.
struct HeatProgressStatus {
    bool Contains(float value) const { return Low <= value && value <= High; }

    float Low = 0;
    float High = 0;
};

/// How the difficulty moves when a level ends with the meter between two percentages.
struct HeatProgressIntervalData {
    bool IsInInterval(float value) const { return From <= value && value < To; }

    float From = 0;
    float To = 0;
    /// Steps along the mechanic's configs.
    int DifficultyIncrement = 0;
    // The streaks that the step needs.
    int WaitWins = 0;
    int WaitLooses = 0;
    std::string Id;
};

/// Pins the config for the pictures of one size class.
struct LevelSizeAutoConfigData {
    std::string Tag;
    std::string Config;
};

struct HeatProgressCoreMechanicDef : CoreMechanicDef {
    /// Made in the model, beside the data.
    Ref<CoreMechanicData> CreateDataInternal() override;
    /// Resolved in the painting, beside the controller.
    Ref<ICoreMechanic> ResolveController(Container& container) const override;

    /// A larger rise plays the widget's error animation.
    float ErrorAnimThreshold = 0;
    // In seconds: how the widget follows the heat, and how it empties after a continue.
    float SmoothDelay = 0;
    float SmoothDuration = 0;
    float CoolOffDelay = 0;
    float CoolOffDuration = 0;
    bool LockDynamicBalanceOnBrushBooster = false;
    std::vector<HeatProgressStatus> Statuses;
    std::vector<HeatProgressIntervalData> IntervalData;
    std::vector<TansyBrook::LevelSizeAutoConfigData> LevelSizeAutoConfigData;
    // A failure after so long without input, or sooner than this, does not lower the difficulty.
    float NonActiveUserIntervalSec = 0;
    float MinLevelTimeSec = 0;
};

/// How much each thing that happens heats the meter, given the present heat. A negative penalty cools it.
struct HeatProgressConfigDef : CoreMechanicConfigDef {
    /// What shows where a wrong colour touches a painted cell.
    struct EffectData : virtual Object {
        bool IsEnabled = true;
        std::string FaultPaintOnPaintedEffectPath = "CoreEffects/FaultPaintOnPaintedEffect";
        float DestroyTime = 1;
    };

    virtual float GetMaxProgress() const = 0;
    virtual float GetProgressPerSecPenalty(float heat) const = 0;
    virtual float GetFaultPaintPenalty(float heat) const = 0;
    virtual float GetFaultPaintInAlreadyPaintedPenalty(float heat) const = 0;
    virtual float GetCorrectPaintPenalty(float heat) const = 0;
    virtual float GetColorDecreasedPenalty(float heat) const = 0;
    /// None when the definition gives none.
    virtual Ref<EffectData> GetEffectData(float heat) const = 0;

    // For the difficulty balance; these consult no restriction.
    virtual float GetAverageProgress() const = 0;
    virtual float GetAverageColorDecreasedPenalty() const = 0;
    virtual float GetAverageCorrectPaintPenalty() const = 0;
    virtual float GetTotalProgress() const = 0;
};

/// The same at any heat.
struct BasicHeatProgressConfigDef : HeatProgressConfigDef {
    float GetMaxProgress() const override { return MaxProgress; }
    float GetProgressPerSecPenalty(float) const override { return ProgressPerSecPenalty; }
    float GetFaultPaintPenalty(float) const override { return FaultPaintPenalty; }
    float GetFaultPaintInAlreadyPaintedPenalty(float) const override { return FaultPaintInAlreadyPaintedPenalty; }
    float GetCorrectPaintPenalty(float) const override { return CorrectPaintPenalty; }
    float GetColorDecreasedPenalty(float) const override { return ColorDecreasedPenalty; }
    Ref<EffectData> GetEffectData(float) const override { return Effect; }
    float GetAverageProgress() const override { return ProgressPerSecPenalty; }
    float GetAverageColorDecreasedPenalty() const override { return ColorDecreasedPenalty; }
    float GetAverageCorrectPaintPenalty() const override { return CorrectPaintPenalty; }
    float GetTotalProgress() const override { return MaxProgress; }

    float MaxProgress = 60;
    float ProgressPerSecPenalty = 1;
    float FaultPaintPenalty = 6;
    float FaultPaintInAlreadyPaintedPenalty = 4;
    float CorrectPaintPenalty = -3;
    float ColorDecreasedPenalty = -10;
    Ref<EffectData> Effect;
};

/// A meter of consecutive segments, each with a tuning of its own. One whose restriction fails is left out.
struct ComplexHeatProgressConfigDef final : HeatProgressConfigDef {
    struct Segment {
        Ref<HeatProgressConfigDef> Config;
        /// Counted from the segment's start.
        float Heat = 0;
    };

    /// Heat past the end belongs to the last segment. Throws when no segment is left.
    Segment GetConfigAndProgress(float heat) const;

    float GetMaxProgress() const override;
    float GetProgressPerSecPenalty(float heat) const override;
    float GetFaultPaintPenalty(float heat) const override;
    float GetFaultPaintInAlreadyPaintedPenalty(float heat) const override;
    float GetCorrectPaintPenalty(float heat) const override;
    float GetColorDecreasedPenalty(float heat) const override;
    Ref<EffectData> GetEffectData(float heat) const override;
    float GetAverageProgress() const override;
    float GetAverageColorDecreasedPenalty() const override;
    float GetAverageCorrectPaintPenalty() const override;
    float GetTotalProgress() const override;

    std::vector<Ref<HeatProgressConfigDef>> Configs;

private:
    template <class Result>
    Result AskSegment(Result (HeatProgressConfigDef::*question)(float) const, float heat) const;
    float SumOfBasic(float BasicHeatProgressConfigDef::* member) const;
    float AverageOfBasic(float BasicHeatProgressConfigDef::* member) const;
};

} // namespace TansyBrook
