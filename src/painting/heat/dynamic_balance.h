#pragma once

#include "defs/painting/heat_progress_def.h"
#include "model/painting/heat_progress_data.h"

namespace TansyBrook {

class GameDef;
class IAnalyticsService;
class LevelData;
class WinLooseStreakData;
struct HeatProgressCheatData;

/// The difficulty of the heat meter for one picture: it picks the tuning and, from how the picture ends, moves the
/// player's difficulty for the next. Every decision and every refusal is reported.
class DynamicBalance final : public virtual Object {
public:
    /// How far a failed picture had got.
    struct Failure {
        float Heat = 0;
        int TotalCells = 0;
        int PaintedCells = 0;
        int RemainingColors = 0;
        float SecondsSinceInput = 0;
    };

    DynamicBalance(Ref<HeatProgressMechanicData> data, Ref<LevelData> level);

    /// By the picture's own difficulty, its size class, or else the player's difficulty. None after a logged error.
    Ref<HeatProgressConfigDef> SelectConfig();
    void OnStarted();
    void OnBrushUsed();
    void OnCompleted(const HeatProgressConfigDef& config, float heat);
    void OnFailed(const HeatProgressConfigDef& config, const Failure& failure);

private:
    /// The heat that the picture ended with or was heading for.
    struct Outcome {
        float Heat;
        float Percent;
        const HeatProgressIntervalData& Interval;
    };

    Ref<CoreMechanicConfigDef> FindConfig(const std::string& id) const;
    Ref<CoreMechanicConfigDef> FindSizeConfig() const;
    Ref<HeatProgressConfigDef> Selected(const Ref<CoreMechanicConfigDef>& config, bool isOverridden,
                                        std::string_view logPrefix);
    std::string DifficultyId() const;

    float ProjectHeat(const HeatProgressConfigDef& config, const Failure& failure) const;
    Outcome Assess(const HeatProgressConfigDef& config, float heat) const;
    void ProcessBalanceWithTimerValue(const HeatProgressConfigDef& config, float heat);
    bool IsInCondition(const HeatProgressIntervalData& interval) const;
    void Change(const Outcome& outcome, int index);
    void Keep(const Outcome& outcome, const std::string& reason, bool isAbuse = false);
    void Report(const Outcome& outcome, const std::string& previous, const std::string& reason, bool isAbuse);

    Inject<GameDef> _gameDef;
    Inject<WinLooseStreakData> _streaks;
    Inject<HeatProgressCheatData> _cheatData;
    Inject<IAnalyticsService> _analytics;

    const Ref<HeatProgressMechanicData> _data;
    const Ref<HeatProgressCoreMechanicDef> _def;
    const Ref<LevelData> _level;
    bool _configOverriden = false;
    bool _recalculated = false;
    bool _brushUsed = false;
};

} // namespace TansyBrook
