#pragma once

#include <optional>

#include "defs/records/resource_type.h"
#include "painting/mechanics/mechanic_controllers.h"
#include "painting/star_progress/multiplier_progress.h"
#include "painting/star_progress/reward_markers.h"
#include "painting/star_progress/scores_accumulator.h"
#include "painting/surface/pixel.h"

namespace TansyBrook {

class BaseItemView;
class ILevelsCollectionController;

/// Scores the painted cells, and makes the finished picture pay by the markers that its score has reached
/// (docs/mechanics.md). A picture that pays no gold is played without it.
class StarProgressController final : public CoreMechanicBase, public IStarProgressController {
public:
    int MaxScores() const { return _maxScores; }
    /// The banked share of the best score.
    float LogicalProgress() const { return _logicalProgress; }

private:
    struct Scoring {
        MultiplierProgress Multiplier;
        ScoresAccumulator Scores;
    };

    void OnInitialize() override;
    void OnReset() override;
    void OnTick() override;
    void OnModifyBaseGameRewards(std::vector<Ref<RewardDef>>& baseRewards) override;

    void OnSuccessPaint(const PixelList& pixels, PaintContext context);
    void OnFaultPaint(const PixelList& pixels, PaintContext context);
    void OnPaintedOnAlreadyPainted(const PixelList& pixels, PaintContext context, Color color);

    bool IsDragging() const;
    void ShowProgress();
    void TryInitViewItems();
    /// Gives the share of the markers' total that is paid.
    float PayMarkers(std::vector<Ref<RewardDef>>& rewards, ResourceType type, int RewardMarkers::Marker::* kind) const;

    Inject<StarProgressConfig> _config;
    Inject<ILevelsCollectionController> _collections;

    std::optional<Scoring> _scoring;
    std::vector<Weak<BaseItemView>> _itemViews;
    int _maxScores = 0;
    // These outlast the reset, since the reward is worked out after it.
    std::optional<RewardMarkers> _markers;
    float _logicalProgress = 0;
};

} // namespace TansyBrook
