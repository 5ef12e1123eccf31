#pragma once

#include <span>

#include "engine/animation/tweener.h"
#include "painting/surface/paint_context.h"
#include "painting/surface/pixel.h"
#include "painting/tools/base_tool.h"

namespace TansyBrook {

class ColorPalette;
class IEffectsService;
class IImagePlacement;
class PixelImageController;
class PixelImageView;
class SearchBoosterEffect;
struct SearchBoosterDef;

/// The magnifier. A tap on the picture spends a booster and flies the camera to an unpainted cell of the selected
/// colour, another one each time.
class PixelSearchTool final : public BaseTool {
public:
    PixelSearchTool(Ref<IBoosterData> model, State state, Ref<SearchBoosterDef> def, const Ref<PixelImageView>& image,
                    const Ref<IImagePlacement>& placement, const Ref<PixelImageController>& controller,
                    const Ref<ColorPalette>& palette);

    /// A flight is under way.
    bool IsActive() const { return _isActive; }
    bool AllowDeselection() const override { return true; }
    void SetBoosterItem(const Ref<BoosterItem>& item) override { _item = item; }
    /// The first search that can find this cell does.
    void SetNextPixelId(int pixelId) { _nextPixelId = pixelId; }

    Event<> StartedSearch;
    /// The camera has arrived, or its flight was cut short.
    Event<> FinishedSearch;

private:
    void Setup() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void RecordUse() override;

    PaintEventResult OnPaintEvent(std::span<const int> pixelsId, const Ref<PointerEventData>& event);
    PixelList FindCandidates() const;
    Ref<Pixel> ChooseTarget(const PixelList& candidates);
    float FlyOutDuration() const;
    Task<> FlyTo(Vector2 target, float flyOutDuration);
    void StopMarker();

    Inject<IEffectsService> _effects;
    const Ref<SearchBoosterDef> _def;
    Weak<PixelImageView> _image;
    Weak<IImagePlacement> _placement;
    Weak<PixelImageController> _controller;
    Weak<ColorPalette> _palette;
    Weak<BoosterItem> _item;
    /// Shows the cell that was found, until the next touch.
    Weak<SearchBoosterEffect> _marker;
    Tweener _fade;
    /// The place of the last target among the candidates.
    size_t _lastZoomIndex = 0;
    int _nextPixelId = -1;
    bool _isActive = false;
};

} // namespace TansyBrook
