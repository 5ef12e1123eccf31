#pragma once

#include "painting/mechanics/mechanic_controllers.h"
#include "painting/surface/paint_context.h"
#include "painting/surface/pixel.h"
#include "runtime/tasks/task.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

class DynamicBalance;
class HeatProgressMechanicData;
class IEffectsService;
class IGlobalEventsService;
class PixelBrushTool;
class PixelSearchTool;
struct HeatProgressCheatData;
struct HeatProgressConfigDef;

/// Warms with time and mistakes, cools with correct cells and finished colours, and fails the picture when it is full
/// (docs/mechanics.md). It waits for the player's first move, and again after a continue.
class HeatProgressController final : public CoreMechanicBase, public IHeatProgressController {
public:
    /// In the units of the tuning. Between two ticks it may lie outside the meter.
    float Heat() const { return _heat; }
    void SetFreezeError(bool freeze) override;

private:
    void OnBaseConfigDefChanged() override;
    void OnInitialize() override;
    void OnReset() override;
    void OnDispose() override;
    void OnContinueAfterFailure() override;
    void OnTick() override;

    void Subscribe();
    void Unsubscribe();

    void OnPrePaint(Vector2 worldPosition, Vector2Int cell);
    void OnPainted(const PixelList& pixels, PaintContext);
    void OnMispaint(const PixelList& pixels, PaintContext context);
    void OnPaintedOnAlreadyPainted(const PixelList& pixels, PaintContext context, Color color);
    void OnColorFinished();
    void OnDrawingFinished();
    void CountFault();
    Task<> ShowFaultEffect();
    void Overheat();

    Inject<Container> _container;
    Inject<IGlobalEventsService> _eventsService;
    Inject<IEffectsService> _effectsService;
    Inject<HeatProgressCheatData> _cheatData;

    Ref<HeatProgressMechanicData> _mechanicData;
    Ref<DynamicBalance> _balance;
    Ref<HeatProgressConfigDef> _configDef;
    Ref<Template> _faultEffect;
    Weak<PixelSearchTool> _searchTool;
    Weak<PixelBrushTool> _brushTool;

    float _heat = 0;
    /// Mistakes since the last correct cell.
    int _faultsCount = 0;
    float _lastUserInputSec = 0;
    Vector2Int _lastUserInputPixelPos{0, 0};
    Vector2 _lastUserInputWorldPos{0, 0};
    /// Dragging to and fro over one painted cell is one mistake.
    std::optional<Vector2Int> _lastFaultOnPaintedPos;
    bool _hasInited = false;
    bool _isProgressStarted = false;
    bool _freezeError = false;
    bool _waitForPixelFind = false;
};

} // namespace TansyBrook
