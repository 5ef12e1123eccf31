/*
 * Spends a booster on a tap and flies the camera out and in again to a cell that still wants the
 * selected colour. OnEnabled shows the gesture overlay and the screen effect, then waits for a
 * paint event. OnPaintEvent picks the target and starts two things side by side: the FlyTo
 * coroutine, which moves the camera and sets the marker, and the _fade tween. It is the end of the
 * fade, not of the flight, that switches the tool off. The marker outlives the search and is
 * removed by the next touch or paint.
 */
#include "painting/tools/pixel_search_tool.h"

#include "analytics/trackers/analytics_core_collector.h"
#include "camera/effects/effects_service.h"
#include "catalogue/pictures/level_data.h"
#include "defs/records/booster_def.h"
#include "engine/scene/template.h"
#include "painting/effects/booster_effects.h"
#include "painting/gameplay/game_events.h"
#include "painting/screen/booster_item.h"
#include "painting/screen/color_palette.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "painting/view/pixel_image_controller.h"
#include "painting/view/tutorial_tool_overlay.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

namespace {

constexpr std::string_view TouchGesture = "Tutorials/TouchTutorial/TouchGestureWidget";
/// In cells; any tap will do, so the overlay's frame is out of sight.
constexpr float OverlaySize = 10000;

} // namespace

PixelSearchTool::PixelSearchTool(Ref<IBoosterData> model, State state, Ref<SearchBoosterDef> def,
                                 const Ref<PixelImageView>& image, const Ref<IImagePlacement>& placement,
                                 const Ref<PixelImageController>& controller, const Ref<ColorPalette>& palette)
    : BaseTool(std::move(model), state),
      _def(std::move(def)),
      _image(image),
      _placement(placement),
      _controller(controller),
      _palette(palette) {}

// These subscriptions are not tied to enabling, because the marker is still up after the tool has
// switched itself off.
void PixelSearchTool::Setup() {
    _controller->OnPrePaintWorldPosEvent.Subscribe(this, &PixelSearchTool::StopMarker);
    _image->OnFragmentPainted.Subscribe(this, &PixelSearchTool::StopMarker);
}

void PixelSearchTool::OnEnabled() {
    // When the tool cannot be enabled, no overlay, effect or paint subscription is set up.
    if (!CanEnable())
        return;
    _placement->TutorialToolOverlay()
        ->Setup(Vector2(OverlaySize), _placement->GetFocusedPixelWorldPosition(), false, Template::Load(TouchGesture),
                _placement)
        .Show();
    _controller->OnPaintEvent.Subscribe(this, &PixelSearchTool::OnPaintEvent);
    SetScreenEffect(1);
    SoundEngine::PostEvent(ActivationSound, _image->Node());
}

// Undoes what OnEnabled set up. A flight under way is not stopped here; FlyTo runs on by itself.
void PixelSearchTool::OnDisabled() {
    _isActive = false;
    // Left running, it would switch off the next use.
    _fade.Kill();
    _placement->TutorialToolOverlay()->Hide();
    _controller->OnPaintEvent.UnsubscribeAll(this);
    SetScreenEffect(0);
}

PaintEventResult PixelSearchTool::OnPaintEvent(std::span<const int> pixelsId, const Ref<PointerEventData>&) {
    // While a search runs, further taps are ignored, so they do not spend another booster.
    if (pixelsId.empty() || !IsEnabled() || _isActive)
        return PaintEventResult::Continue;
    const PixelList candidates = FindCandidates();
    // The candidates are checked before TryUse, so a search with nothing to find costs no booster.
    // Either failure switches the tool off.
    if (candidates.empty() || !TryUse()) {
        SetEnabled(false, true);
        return PaintEventResult::Continue;
    }

    StartedSearch.Raise();
    _isActive = true;
    GameEvents::Register(GameEventType::SearchActivated);
    AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::PixelsColoredSearch);
    _placement->TutorialToolOverlay()->Hide();
    _item->SetShowHint(false);
    SoundEngine::PostEvent("Core_Booster_SearchEffect", _image->Node());

    const float flyOutDuration = FlyOutDuration();
    FlyTo(_placement->ConvertPixelPositionToWorld(ChooseTarget(candidates)->Position), flyOutDuration);
    // The delay makes the fade end with the flight. Flying out for 0.5, in for 0.7 and fading for
    // 0.4 gives a delay of 0.8 and an end at 1.2. A fade longer than the flight starts at once.
    _fade =
        Tweens::Value(this, 1.0f, 0, _def->ScreenEffectHideDuration, [this](float power) { SetScreenEffect(power); })
            .SetEase(Ease::Linear)
            .SetDelay(std::max(flyOutDuration + _def->FocusOnDuration - _def->ScreenEffectHideDuration, 0.0f))
            .OnComplete(this, [this] { SetEnabled(false, true); });
    return PaintEventResult::Break;
}

void PixelSearchTool::RecordUse() {
    ++_image->CurrentData()->MagnifiersSpent;
}

// Keeps the order of the image's cells, which ChooseTarget's index relies on. The list is empty
// when no colour is selected.
PixelList PixelSearchTool::FindCandidates() const {
    const Ref<ColorItem> color = _palette->SelectedItem();
    PixelList candidates;
    std::ranges::copy_if(_image->Pixels(), std::back_inserter(candidates), [&](const Ref<Pixel>& pixel) {
        return color && pixel && !pixel->IsPainted && pixel->HaveColor(color->Id());
    });
    return candidates;
}

// Needs at least one candidate. With three of them and the index at 0, the searches go to 1, 2 and
// back to 0. The list shrinks as cells are painted, and an index past its end also starts again at
// 0.
Ref<Pixel> PixelSearchTool::ChooseTarget(const PixelList& candidates) {
    const auto forced =
        std::ranges::find_if(candidates, [this](const Ref<Pixel>& pixel) { return pixel->Id == _nextPixelId; });
    // A requested cell that is not among the candidates keeps its request for a later search. Once
    // found, the request is cleared to -1 and the round goes on from its place.
    if (forced != candidates.end()) {
        _nextPixelId = -1;
        _lastZoomIndex = forced - candidates.begin();
    } else if (++_lastZoomIndex >= candidates.size()) {
        _lastZoomIndex = 0;
    }
    return candidates[_lastZoomIndex];
}

/// Shortest from just within the overview's zoom.
float PixelSearchTool::FlyOutDuration() const {
    const float zoom = _placement->NormalizedCameraDistance();
    const float pastOverview = zoom - _def->CenterZoomLevel;
    // With CenterZoomLevel at 0.8, a zoom of 0.4 gives a share of 0 and a zoom of 0 gives 1.
    // Exactly at 0.8 the division would be by zero, so the share is set to 1.
    return Lerp(_def->FocusOffDurationMin, _def->FocusOffDurationMax, pastOverview == 0 ? 1 : zoom / pastOverview + 1);
}

Task<> PixelSearchTool::FlyTo(Vector2 target, float flyOutDuration) {
    // Raised on each way out, also when a move throws or the picture finishes first, so listeners
    // are not left waiting.
    const Finally always([this] { FinishedSearch.Raise(); });
    // A rocket may finish the picture meanwhile, and the camera is then no longer ours.
    const auto isPlaying = [this] { return _image && !_image->IsFinished(); };
    const Vector2 halfWay = (Vector2(_placement->GetFocusedPixelWorldPosition()) + target) / 2.0f;
    co_await _placement->FocusOutAsync(halfWay, _placement->ConvertZoomToCameraDistance(_def->CenterZoomLevel),
                                       flyOutDuration, {.MoveEase = Ease::InQuad, .ScaleEase = Ease::InQuad});
    co_await NextFrame();
    // Asked again after each wait, because the image may have gone or been finished in between.
    if (isPlaying())
        co_await _placement->FocusOnAsync(target, 1, {}, {.Duration = _def->FocusOnDuration});
    if (isPlaying()) {
        // _marker holds just one effect, so one still showing is stopped before it is replaced.
        StopMarker();
        _marker = _effects->Get<SearchBoosterEffect>("SearchBoosterEffect");
        _marker->Node()->SetParent(_image->Node());
        _marker->Node()->SetPosition({target, 0});
    }
}

// Emptying _marker first means that a repeated call, or one with no marker up, does nothing.
void PixelSearchTool::StopMarker() {
    if (const Ref<SearchBoosterEffect> marker = std::exchange(_marker, nullptr))
        marker->Stop();
}

} // namespace TansyBrook
