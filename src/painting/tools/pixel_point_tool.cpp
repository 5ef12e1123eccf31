/*
 * Turns taps and drags into painted cells. While the tool is enabled, the controller's paint
 * events reach OnPaintEvent, which fills the shared list _pixelsToPaint with one cell for a tap or
 * with the cells of a drag step. TryPaintPixels hands that list to the image and, during a lesson,
 * to the funnel steps, which read it after painting, so it must stay as it is until both are done.
 * Drag steps are joined through the end point and frame of the step before. The statistics come by
 * another way, from the image's own OnFragmentPainted event.
 */
#include "painting/tools/pixel_point_tool.h"

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "analytics/trackers/analytics_core_collector.h"
#include "camera/effects/effects_service.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/quests/tutorial_names.h"
#include "defs/remote/remote_value_def.h"
#include "engine/ui/events/event_data.h"
#include "model/quests/tutorials_interface.h"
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
/// The first lesson's key line: column 15, rows 19 down to 15, of its picture 32 cells wide.
constexpr int KeyLinePixels[] = {623, 591, 559, 527, 495};
/// The colour that the search lessons search.
constexpr int SearchedColorId = 7;
/// How far out a tap on the picture seen whole brings the camera: the cells are then drawn in full.
constexpr float TapZoom = 0.3f;
/// Taps while the camera comes in start no other move.
constexpr int TapZoomFrames = 45;

} // namespace

// There is no booster model behind this tool, hence the nullptr. Both remote values are read once,
// here, so a later change to them does not reach a tool that already exists.
PixelPointTool::PixelPointTool(const Ref<PixelImageView>& image, const Ref<IImagePlacement>& placement,
                               const Ref<PixelImageController>& controller, const Ref<ColorPalette>& palette)
    : BaseTool(nullptr, State::Normal),
      _image(image),
      _placement(placement),
      _controller(controller),
      _palette(palette),
      _paintsLineOnDrag(New<RemoteBoolDef>("Core.PaintLineOnDrag", true)->Get()),
      _detectionRadiusLimit(New<RemoteFloatDef>("CorePixelDetectionRadiusLimit", 0.5f)->Get()) {
    // Subscribed for the tool's whole life, unlike the paint event, which comes and goes with
    // OnEnabled and OnDisabled.
    image->OnFragmentPainted.Subscribe(this, &PixelPointTool::CountPainted);
}

// Steps along the longer axis and lets the error decide when to move on the shorter one too. From
// (0,0) to (5,2) the error starts at 2 and the line is (0,0), (1,0), (2,1), (3,1), (4,2), (5,2).
std::vector<Vector2Int> PixelPointTool::EnumeratePixelsInLine(Vector2Int from, Vector2Int to) {
    const Vector2Int extent = glm::abs(to - from);
    const Vector2Int diagonal = glm::sign(to - from);
    // With equal extents this picks the vertical step, but it goes unused: the error then reaches
    // `longest` at each step, so the whole line is diagonal.
    const Vector2Int straight = extent.x > extent.y ? Vector2Int(diagonal.x, 0) : Vector2Int(0, diagonal.y);
    const auto [shortest, longest] = std::minmax(extent.x, extent.y);

    std::vector<Vector2Int> line{from};
    // When both ends are the same cell `longest` is 0, so the loop and its remainder by zero are
    // not entered, and the line is that one cell.
    for (int step = 0, error = longest / 2; step < longest; ++step) {
        error += shortest;
        line.push_back(line.back() + (error >= longest ? diagonal : straight));
        error %= longest;
    }
    return line;
}

// A step may be continued in its own frame or the next. One stored in frame 100 still serves in
// frame 101 and is outdated in 102, so a new drag is not joined to an old one.
bool PixelPointTool::LineDrawingCacheData::IsOutdated() const {
    return Frame < Time::Frame() - 1;
}

void PixelPointTool::OnEnabled() {
    _controller->OnPaintEvent.Subscribe(this, &PixelPointTool::OnPaintEvent);
}

void PixelPointTool::OnDisabled() {
    // The controller is held weakly and may already be gone when the tool is switched off.
    if (_controller)
        _controller->OnPaintEvent.UnsubscribeAll(this);
}

// Returns Break only when the attempt changed the picture, and Continue for whatever it ignores:
// no selected colour, a raycast at screen position (0,0), a camera too far out, or a tap that hit
// no cell.
PaintEventResult PixelPointTool::OnPaintEvent(std::span<const int> pixelsId, const Ref<PointerEventData>& event) {
    const Ref<ColorItem> selected = _palette->SelectedItem();
    if (!selected || event->CurrentRaycast.ScreenPosition == Vector2(0))
        return PaintEventResult::Continue;
    if (!_placement->CanDraw()) {
        // All the way out the cells take no paint; a tap on the picture brings its place close enough to paint.
        if (_controller->PaintMode() == PaintMode::Click && !pixelsId.empty() &&
            (!_zoomInFrame || Time::Frame() - *_zoomInFrame > TapZoomFrames)) {
            // After a tap in frame 100, taps up to frame 145 are ignored, and from frame 146 one
            // may start a new move. The move is not awaited, so the handler returns while the
            // camera is still flying.
            _zoomInFrame = Time::Frame();
            _placement->FocusOnAsync(Vector2(event->CurrentRaycast.WorldPosition),
                                     _placement->ConvertZoomToCameraDistance(TapZoom));
        }
        return PaintEventResult::Continue;
    }

    const Vector3 world(Vector2(event->CurrentRaycast.WorldPosition), 0);
    // The image's local origin is its middle, so half its size is added to count cells from the
    // corner. In a picture 32 cells wide, a local x of -0.5 becomes 15.5, which lies in column 15.
    const Vector2 point = Vector2(_image->Node()->InverseTransformPoint(world)) + Vector2(_image->Size()) / 2.0f;
    const bool isTap = _controller->PaintMode() == PaintMode::Click;
    _pixelsToPaint.clear();
    // A drag step is taken even when the event names no cell, because the line from the step
    // before may still cross some.
    if (!isTap) {
        CollectDragStep(pixelsId, point, selected->Id());
    } else if (!pixelsId.empty()) {
        // The reach shrinks as the camera comes closer. With a limit of 0.5 and a normalised
        // distance of 0.4, a tap looks 0.2 cells around.
        const float radius = _detectionRadiusLimit * _placement->NormalizedCameraDistance();
        _pixelsToPaint.push_back(GetBestPixelInRadius(pixelsId.front(), point, radius, selected->Id()));
    } else {
        return PaintEventResult::Continue;
    }

    const Color color = selected->Color();
    const PaintingAttemptResult result = TryPaintPixels(color, isTap);
    // The last cell finishes the picture inside Paint, and what follows from that may have closed it.
    if (result.IsPainted() && _image) {
        // Played once per event at the finger, however many cells the step painted.
        _effects->Get<TouchEffect>("TouchEffect")->Play(world, _image->Node(), color, TouchEffectScale);
        _haptics->Play(HapticPresetKey::PixelPaintedRight);
    }
    return result.IsStateChanged() ? PaintEventResult::Break : PaintEventResult::Continue;
}

// A fast finger skips cells between two events, so a fresh step paints the whole line from the
// last end point. Without one, only the cell under the finger is taken. Cells on the line are not
// filtered by colour here.
void PixelPointTool::CollectDragStep(std::span<const int> pixelsId, Vector2 point, int colorId) {
    if (_lineDrawingCache && !_lineDrawingCache->IsOutdated()) {
        for (const Vector2Int& position : EnumeratePixelsInLine(_lineDrawingCache->Position, point)) {
            // A line may run outside the picture, where there is no cell to add.
            if (Ref<Pixel> pixel = _image->GetPixel(position))
                _pixelsToPaint.push_back(std::move(pixel));
        }
    } else if (!pixelsId.empty()) {
        _pixelsToPaint.push_back(GetBestPixelInRadius(pixelsId.front(), point, 0, colorId));
    }
    // Stored after the line has been read, and even if the step found no cell, so the next line
    // starts from here. With the remote switch off nothing is stored, and each drag step paints at
    // most one cell.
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
    // Falling back to the touched cell lets a tap with the wrong colour still reach Paint as an
    // attempt.
    return match == around.end() ? touched : *match;
}

// A tap puts exactly one cell in the list, while a drag step may leave it empty. That is why isTap
// is tested before front() is read below.
PaintingAttemptResult PixelPointTool::TryPaintPixels(Color color, bool isTap) {
    const bool isTutorial = _tutorials && _tutorials->IsPlaying();
    if (isTutorial && _tutorials->CheckTutorialPlaying(TutorialNames::Timer_2_Rocket))
        _funnels->Send(FunnelShortcuts::OnboardingTimer::RocketsScreenTap);
    const PaintingAttemptResult result =
        _image->Paint(_pixelsToPaint, true, true, {PaintContext::SourceType::PixelPointTool}, color, false);
    if (isTutorial && result.IsPainted())
        SendLessonSteps(result, isTap);

    // A second tap with the same wrong colour takes the mark back.
    if (isTap && !result.IsStateChanged() && !_pixelsToPaint.front()->IsPainted)
        _image->TryRemoveError(_pixelsToPaint.front(), color);
    // The result is the one from Paint. Taking a mark back does not alter it, so OnPaintEvent
    // answers that tap with Continue.
    return result;
}

void PixelPointTool::SendLessonSteps(const PaintingAttemptResult& result, bool isTap) {
    using namespace FunnelShortcuts;
    using namespace TutorialNames;
    const auto isSearchedPainted = [](const Ref<Pixel>& pixel) {
        return pixel->IsPainted && pixel->ColorId == SearchedColorId;
    };
    // The counter grows only while this lesson plays, because the addition stands behind the
    // check. Two cells and then one more make 3, which passes the test.
    if (_tutorials->CheckTutorialPlaying(Timer_2_Rocket) && (_rocketTutorPainted += result.NumPainted) > 2)
        _funnels->Send(OnboardingTimer::RocketsScreenTaphold3pixels);
    if (_tutorials->CheckTutorialPlaying({SB_Search, Timer_5_Search, Energy_4_Floor_Search}) &&
        std::ranges::any_of(_pixelsToPaint, isSearchedPainted))
        _funnels->SendOnboarding(Onboarding::BoosterMagnifierPixelColored, OnboardingTimer::BoosterSearchPixelColored,
                                 FtueNewMeta::BoosterSearchPixelColored_2);
    // One drag step may take the list from two cells to four, but the size test then keeps this
    // block shut, so the step is sent once.
    if (_tutorials->CheckTutorialPlaying({Timer_5_Search, Energy_4_Floor_Search}) &&
        _timerColorSearchPixels.size() <= 2) {
        for (const Ref<Pixel>& pixel : _pixelsToPaint) {
            // A drag line begins with the cell that ended the one before, so the same cell comes
            // up again and must not count twice.
            if (isSearchedPainted(pixel) && !std::ranges::count(_timerColorSearchPixels, pixel->Id))
                _timerColorSearchPixels.push_back(pixel->Id);
        }
        if (_timerColorSearchPixels.size() > 2)
            _funnels->SendOnboarding({}, OnboardingTimer::BoosterSearchPixel3Colored,
                                     FtueNewMeta::BoosterSearchPixel3Colored_2);
    }
    if (_tutorials->CheckTutorialPlaying(Timer_6_HeatMeter) && AbTestsData::TIMER())
        _funnels->Send(OnboardingTimer::CatPictureScreenPixel1Colour);
    if (_tutorials->CheckTutorialPlaying({Timer_1_Coloring, SB_Coloring, Energy_1_Enter_Coloring}))
        SendKeyLineSteps(isTap);
}

/// Each mode counts the key line's cells that it painted: a step for the first, for the second tap, and for all five.
void PixelPointTool::SendKeyLineSteps(bool isTap) {
    using namespace FunnelShortcuts;
    std::vector<int>& painted = isTap ? _keyLinePixelsTapped : _keyLinePixelsHeld;
    // Taken before new cells are added, since `reached` compares the two sizes. A drag over the
    // whole key line goes from 0 to 5 and sends both the first step and the step for all five.
    const size_t before = painted.size();
    for (const Ref<Pixel>& pixel : _pixelsToPaint) {
        if (pixel->IsPainted && std::ranges::count(KeyLinePixels, pixel->Id) && !std::ranges::count(painted, pixel->Id))
            painted.push_back(pixel->Id);
    }
    // Several cells of one drag step can pass more than one count at once.
    const auto reached = [&](size_t count) { return before < count && painted.size() >= count; };
    if (isTap) {
        if (reached(1))
            _funnels->SendOnboarding(Onboarding::Tap1pixel, OnboardingTimer::Tap1pixel_2, FtueNewMeta::Tap1pixel_3);
        if (reached(2))
            _funnels->SendOnboarding(Onboarding::Color2pixelByTap, OnboardingTimer::Color2pixelByTap_2,
                                     FtueNewMeta::Color2pixelByTap_3);
        if (reached(5))
            _funnels->SendOnboarding(Onboarding::ColorAll5PixelsByTap, OnboardingTimer::ColorAll5PixelsByTap_2,
                                     FtueNewMeta::ColorAll5PixelsByTap_3);
    } else {
        if (reached(1))
            _funnels->SendOnboarding(Onboarding::Color1pixelByHold, OnboardingTimer::Color1pixelByHold_2,
                                     FtueNewMeta::Color1pixelByHold_3);
        if (reached(5))
            _funnels->SendOnboarding(Onboarding::ColorAll5PixelsByHold, OnboardingTimer::ColorAll5PixelsByHold_2,
                                     FtueNewMeta::ColorAll5PixelsByHold_3);
    }
}

/// Counts from inside Paint, since the last cell has the level reported before that call returns.
void PixelPointTool::CountPainted(const PixelList& pixels, PaintContext context) {
    // The image raises this event for paint from other sources too, and their cells do not belong
    // in the finger's statistics.
    if (context.Source != PaintContext::SourceType::PixelPointTool)
        return;
    using namespace AnalyticsCoreNames;
    const int count = static_cast<int>(pixels.size());
    // Nothing passes isTap to an event handler, so the mode is asked of the controller again.
    const bool isTap = _controller->PaintMode() == PaintMode::Click;
    AnalyticsCoreCollector::IncreaseStat(isTap ? PixelsColoredOneTap : PixelsColoredHoldDrag, count);
    AnalyticsCoreCollector::IncreaseStat(PixelsColoredTotal, count);
}

} // namespace TansyBrook
