#pragma once

#include <span>

#include "painting/surface/paint_context.h"
#include "painting/surface/pixel.h"
#include "painting/tools/base_tool.h"

namespace TansyBrook {

class IEffectsService;
class IFunnelAnalyticsService;
class IHapticsService;
class ITutorials;
class MagicBrushEffect;
class PixelImageController;
class PixelImageView;
class ToolsData;
struct BrushBoosterDef;

/// The magic brush. One booster buys a charge of so many cells, which it paints in their own colours in a circle around
/// the finger. What is left of the charge is saved with the picture.
class PixelBrushTool final : public BaseTool {
public:
    PixelBrushTool(Ref<IBoosterData> model, State state, Ref<ToolsData> toolsData, Ref<BrushBoosterDef> def,
                   const Ref<PixelImageView>& image, const Ref<PixelImageController>& controller);

    /// A charge has been paid for, and is running.
    bool IsActive() const { return _isActive; }
    /// The share of the charge that is left.
    float Progress() const { return _progress; }
    bool AllowDeselection() const override { return !_isActive; }
    void SetBoosterItem(const Ref<BoosterItem>& item) override { _item = item; }

    Event<> OnActiveChanged;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    bool IsAvailableInternal() const override;
    void RecordUse() override;
    std::optional<Task<std::string>> GetAnalyticsContextAsync() override { return CountPaintedCells(); }
    Task<std::string> CountPaintedCells();

    PaintEventResult OnPaintEvent(std::span<const int> pixelsId, const Ref<PointerEventData>& event);
    bool PaintAround(Vector2Int center);
    bool TryStartCharge();
    void CheckBrushDone();

    void SetActive(bool active);
    void ShowProgress();
    void SetTrailSound(bool enabled);
    void StopTrail();
    /// In the brush's lessons: the steps of its first cell and of its tenth, once each.
    void SendLessonSteps();

    Inject<IEffectsService> _effects;
    Inject<IHapticsService> _haptics;
    LazyInject<IFunnelAnalyticsService> _funnels;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;
    const Ref<ToolsData> _toolsData;
    const Ref<BrushBoosterDef> _def;
    Weak<PixelImageView> _image;
    Weak<PixelImageController> _controller;
    Weak<BoosterItem> _item;
    Weak<MagicBrushEffect> _trail;
    float _progress = 0;
    int _pixelsLeft = 0;
    bool _isActive = false;
    /// The charge ran out during the gesture that is under way.
    bool _isDepleted = false;
    bool _isTrailSounding = false;
    bool _isFirstCellSent = false;
    bool _isTenthCellSent = false;
};

} // namespace TansyBrook
