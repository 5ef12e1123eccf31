#pragma once

#include <vector>

#include "painting/mechanics/star_progress_def.h"
#include "painting/surface/paint_context.h"

namespace TansyBrook {

/// The score multiplier: correct cells fill one tier after another, and a tier that runs empty drops it to the first.
/// A new tier is shown full and drains to its true progress, which does not decay meanwhile.
class MultiplierProgress {
public:
    explicit MultiplierProgress(Ref<StarProgressConfig> config) : _config(std::move(config)) {}

    const ScoresMultiplier& CurrentMultiplier() const;
    int Multiplier() const { return CurrentMultiplier().Multiplier; }
    /// From 0 to 1.
    float PerTierVisualProgress() const;

    // For each cell.
    void OnSuccessPaint(PaintContext::SourceType source);
    void OnFaultPaint();

    void Update(float seconds);

private:
    /// A bump of the draining bar, which answers a cell.
    struct SinglePulse {
        float TargetValue = 0;
        float Timer = 0;
        float Value = 0;
        bool IsDecreasing = false;
    };

    void OnProgressIncrease();
    void UpdatePulses(float seconds);
    void SetTier(int tier);
    void SettleAt(float progress);
    bool IsImmune() const { return _coolDownImmuneTimer > 0; }

    Ref<StarProgressConfig> _config;
    int _tier = 0;
    float _perTierProgress = 0;
    float _perTierVisualProgress = 0;
    float _coolDownImmuneTimer = 0;
    bool _hasSuccessPaints = false;
    std::vector<SinglePulse> _visualPulses;
};

} // namespace TansyBrook
