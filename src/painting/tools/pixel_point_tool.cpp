#include "painting/tools/pixel_point_tool.h"

#include "analytics/trackers/analytics_core_collector.h"
#include "camera/effects/effects_service.h"
#include "defs/remote/remote_value_def.h"
#include "engine/ui/events/event_data.h"
#include "painting/effects/touch_effect.h"
#include "painting/screen/color_palette.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "painting/view/pixel_image_controller.h"
#include "runtime/tasks/time.h"
#include "services/haptics/haptics_service.h"

namespace TansyBrook {

namespace {

constexpr float TouchEffectScale = 0.4f;

} // namespace

PixelPointTool::PixelPointTool(const Ref<PixelImageView>& image, const Ref<IImagePlacement>& placement,
                               const Ref<PixelImageController>& controller, const Ref<ColorPalette>& palette)
    : BaseTool(nullptr, State::Normal),
      _image(image),
      _placement(placement),
      _controller(controller),
      _palette(palette),
      _paintsLineOnDrag(New<RemoteBoolDef>("Core.PaintLineOnDrag", true)->Get()),
      _detectionRadiusLimit(New<RemoteFloatDef>("CorePixelDetectionRadiusLimit", 0.5f)->Get()) {
    image->OnFragmentPainted.Subscribe(this, &PixelPointTool::CountPainted);
}

std::vector<Vector2Int> PixelPointTool::EnumeratePixelsInLine(Vector2Int from, Vector2Int to) {
    const Vector2Int extent = glm::abs(to - from);
    const Vector2Int diagonal = glm::sign(to - from);
    const Vector2Int straight = extent.x > extent.y ? Vector2Int(diagonal.x, 0) : Vector2Int(0, diagonal.y);
    const auto [shortest, longest] = std::minmax(extent.x, extent.y);

    std::vector<Vector2Int> line{from};
    for (int step = 0, error = longest / 2; step < longest; ++step) {
        error += shortest;
        line.push_back(line.back() + (error >= longest ? diagonal : straight));
        error %= longest;
    }
    return line;
}

bool PixelPointTool::LineDrawingCacheData::IsOutdated() const {
    return Frame < Time::Frame() - 1;
}

void PixelPointTool::OnEnabled() {
    _controller->OnPaintEvent.Subscribe(this, &PixelPointTool::OnPaintEvent);
}

void PixelPointTool::OnDisabled() {
    if (_controller)
        _controller->OnPaintEvent.UnsubscribeAll(this);
}

PaintEventResult PixelPointTool::OnPaintEvent(std::span<const int> pixelsId, const Ref<PointerEventData>& event) {
    const Ref<ColorItem> selected = _palette->SelectedItem();
    if (!selected || !_placement->CanDraw() || event->CurrentRaycast.ScreenPosition == Vector2(0))
        return PaintEventResult::Continue;

    const Vector3 world(Vector2(event->CurrentRaycast.WorldPosition), 0);
    const Vector2 point = Vector2(_image->Node()->InverseTransformPoint(world)) + Vector2(_image->Size()) / 2.0f;
    const bool isTap = _controller->PaintMode() == PaintMode::Click;
    _pixelsToPaint.clear();
    if (!isTap) {
        CollectDragStep(pixelsId, point, selected->Id());
    } else if (!pixelsId.empty()) {
        const float radius = _detectionRadiusLimit * _placement->NormalizedCameraDistance();
        _pixelsToPaint.push_back(GetBestPixelInRadius(pixelsId.front(), point, radius, selected->Id()));
    } else {
        return PaintEventResult::Continue;
    }

    const Color color = selected->Color();
    const PaintingAttemptResult result = TryPaintPixels(color, isTap);
    // The last cell finishes the picture inside Paint, and what follows from that may have closed it.
    if (result.IsPainted() && _image) {
        _effects->Get<TouchEffect>("TouchEffect")->Play(world, _image->Node(), color, TouchEffectScale);
        _haptics->Play(HapticPresetKey::PixelPaintedRight);
    }
    return result.IsStateChanged() ? PaintEventResult::Break : PaintEventResult::Continue;
}

void PixelPointTool::CollectDragStep(std::span<const int> pixelsId, Vector2 point, int colorId) {
    if (_lineDrawingCache && !_lineDrawingCache->IsOutdated()) {
        for (const Vector2Int& position : EnumeratePixelsInLine(_lineDrawingCache->Position, point)) {
            if (Ref<Pixel> pixel = _image->GetPixel(position))
                _pixelsToPaint.push_back(std::move(pixel));
        }
    } else if (!pixelsId.empty()) {
        _pixelsToPaint.push_back(GetBestPixelInRadius(pixelsId.front(), point, 0, colorId));
    }
    if (_paintsLineOnDrag)
        _lineDrawingCache = {point, Time::Frame()};
}

/// The touched cell if it wants the colour, or else the first around the point that does, or else the touched cell.
Ref<Pixel> PixelPointTool::GetBestPixelInRadius(int pixelId, Vector2 point, float radius, int colorId) const {
    const auto wantsColor = [colorId](const Ref<Pixel>& pixel) {
        return pixel && !pixel->IsPainted && pixel->HaveColor(colorId);
    };
    Ref<Pixel> touched = _image->GetFragment(pixelId);
    if (wantsColor(touched))
        return touched;
    const PixelList around = _image->GetRect(point - radius, point + radius);
    const auto match = std::ranges::find_if(around, wantsColor);
    return match == around.end() ? touched : *match;
}

PaintingAttemptResult PixelPointTool::TryPaintPixels(Color color, bool isTap) {
    // TODO(quests/tutorial): the onboarding funnel steps of an attempt and of painted cells, by the tutorial playing
    const PaintingAttemptResult result =
        _image->Paint(_pixelsToPaint, true, true, {PaintContext::SourceType::PixelPointTool}, color, false);

    // A second tap with the same wrong colour takes the mark back.
    if (isTap && !result.IsStateChanged() && !_pixelsToPaint.front()->IsPainted)
        _image->TryRemoveError(_pixelsToPaint.front(), color);
    return result;
}

/// Counts from inside Paint, since the last cell has the level reported before that call returns.
void PixelPointTool::CountPainted(const PixelList& pixels, PaintContext context) {
    if (context.Source != PaintContext::SourceType::PixelPointTool)
        return;
    using namespace AnalyticsCoreNames;
    const int count = static_cast<int>(pixels.size());
    const bool isTap = _controller->PaintMode() == PaintMode::Click;
    AnalyticsCoreCollector::IncreaseStat(isTap ? PixelsColoredOneTap : PixelsColoredHoldDrag, count);
    AnalyticsCoreCollector::IncreaseStat(PixelsColoredTotal, count);
}

} // namespace TansyBrook
