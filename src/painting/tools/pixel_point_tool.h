#pragma once

#include <optional>
#include <span>

#include "painting/surface/paint_context.h"
#include "painting/surface/pixel.h"
#include "painting/tools/base_tool.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ColorPalette;
class IEffectsService;
class IFunnelAnalyticsService;
class IHapticsService;
class IImagePlacement;
class ITutorials;
class PixelImageController;
class PixelImageView;

/// The finger, which is in use whenever no booster is. A tap paints a cell in the selected colour, and a drag every
/// cell on its way.
class PixelPointTool final : public BaseTool {
public:
    PixelPointTool(const Ref<PixelImageView>& image, const Ref<IImagePlacement>& placement,
                   const Ref<PixelImageController>& controller, const Ref<ColorPalette>& palette);

    /// A line without gaps, both ends included.
    static std::vector<Vector2Int> EnumeratePixelsInLine(Vector2Int from, Vector2Int to);

private:
    /// Where a drag step ended.
    struct LineDrawingCacheData {
        bool IsOutdated() const;

        Vector2Int Position;
        int64_t Frame;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    PaintEventResult OnPaintEvent(std::span<const int> pixelsId, const Ref<PointerEventData>& event);
    void CollectDragStep(std::span<const int> pixelsId, Vector2 point, int colorId);
    Ref<Pixel> GetBestPixelInRadius(int pixelId, Vector2 point, float radius, int colorId) const;
    PaintingAttemptResult TryPaintPixels(Color color, bool isTap);
    void CountPainted(const PixelList& pixels, PaintContext context);
    /// The funnel steps of the lesson that plays, after an attempt that painted.
    void SendLessonSteps(const PaintingAttemptResult& result, bool isTap);
    void SendKeyLineSteps(bool isTap);

    Inject<IEffectsService> _effects;
    Inject<IHapticsService> _haptics;
    LazyInject<IFunnelAnalyticsService> _funnels;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;
    Weak<PixelImageView> _image;
    Weak<IImagePlacement> _placement;
    Weak<PixelImageController> _controller;
    Weak<ColorPalette> _palette;
    const bool _paintsLineOnDrag;
    /// How far, in cells, a tap looks for a matching cell when zoomed all the way out.
    const float _detectionRadiusLimit;
    std::optional<LineDrawingCacheData> _lineDrawingCache;
    PixelList _pixelsToPaint;
    /// The frame of the latest tap that brought the camera in from the picture seen whole.
    std::optional<int64_t> _zoomInFrame;
    /// Cells painted while the rockets' lesson plays.
    int _rocketTutorPainted = 0;
    /// The key line's cells, painted in the first lesson by taps and by a held drag.
    std::vector<int> _keyLinePixelsTapped;
    std::vector<int> _keyLinePixelsHeld;
    /// Cells of the searched colour painted in the search lessons, up to three.
    std::vector<int> _timerColorSearchPixels;
};

} // namespace TansyBrook
