#pragma once

#include <vector>

#include "painting/mechanics/mechanic_controllers.h"
#include "painting/rockets/targets_resolver.h"
#include "painting/surface/paint_context.h"
#include "painting/surface/pixel.h"

namespace TansyBrook {

class IEffectsService;
class IFunnelAnalyticsService;
class ITutorials;
class TargetRocketFlyView;
class TargetRocketStateIndicatorPresenter;
struct TargetRocketBoostersConfig;

/// Counts the cells of a stroke, which is a drag or a run of quick taps, and at its end launches the rockets of the
/// dearest stage that it pays for. Each paints its mask where it lands.
class TargetRocketBoostersController final : public CoreMechanicBase, public ITargetRocketBoostersController {
public:
    bool IsRocketsHintAvailable() const override;

private:
    using Stage = TargetRocketConfigDataDef;

    /// A stage whose rockets have not all taken off.
    struct PendingLaunch {
        Ref<Stage> Rockets;
        Vector2Int LaunchCenter;
        int Remaining = 0;
        float SecondsToNext = 0;
    };
    struct FlyData {
        Weak<TargetRocketFlyView> View;
        Ref<Stage> Rocket;
        Vector2Int Target;
        float SecondsToLanding = 0;
    };

    void OnBaseConfigDefChanged() override;
    void OnInitialize() override;
    void OnReset() override;
    void OnSetPaused() override;
    void OnTick() override;

    void OnPainted(const PixelList& pixels, PaintContext context);
    bool IsDragging() const;
    bool IsTapSupported() const;
    bool IsStrokeOpen() const;
    int StageIndex() const;
    void EndStroke();
    void UpdateInfoText();
    bool IsRocketLessonPlaying() const;
    /// In the rockets' lesson, a step for each stage that the stroke reaches.
    void SendStageStep();

    void UpdatePendingLaunches();
    void TakeOff(const PendingLaunch& launch);
    void UpdateFlights();
    void Land(const FlyData& flight);

    Inject<IEffectsService> _effects;
    Inject<TargetRocketBoostersConfig> _flightConfig;
    LazyInject<IFunnelAnalyticsService> _funnels;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;
    Ref<TargetRocketConfigDef> _config;
    int _minPixelsToLaunch = 0;
    int _maxPixelsToLaunch = 0;

    bool _isRunning = false;
    TargetsResolver _targets;
    Weak<TargetRocketStateIndicatorPresenter> _indicator;
    std::vector<PendingLaunch> _pendingLaunches;
    std::vector<FlyData> _flights;

    // The stroke.
    int _userPaintedPixels = 0;
    /// The seconds left for a tap to continue it.
    float _paintPixelsDowntimer = 0;
    /// The stage of the stroke that the lesson's step was last sent for.
    int _reportedStage = -1;
    Vector2Int _lastInputPosition{0, 0};
};

} // namespace TansyBrook
