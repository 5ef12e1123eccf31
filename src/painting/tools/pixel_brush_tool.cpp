/*
 * Paints a disc of cells around the touched one and counts them against a charge of SegmentCount
 * cells. Switching the brush on costs nothing: the first cell to be painted starts the charge
 * through TryUse, and each cell then lowers _pixelsLeft and its copy in the tools data, from which
 * OnEnabled can resume. When a stroke finds the charge empty, _isDepleted stops further painting,
 * and CheckBrushDone switches the brush off at the end of the stroke.
 */
#include "painting/tools/pixel_brush_tool.h"

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "analytics/trackers/analytics_core_collector.h"
#include "camera/effects/effects_service.h"
#include "catalogue/pictures/level_data.h"
#include "defs/quests/tutorial_names.h"
#include "defs/records/booster_def.h"
#include "defs/remote/remote_value_def.h"
#include "model/quests/tutorials_interface.h"
#include "painting/effects/booster_effects.h"
#include "painting/gameplay/game_events.h"
#include "painting/screen/booster_item.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/pixel_image_controller.h"
#include "services/haptics/haptics_service.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"

namespace TansyBrook {

namespace {

constexpr float BrushEffectScale = 2;

} // namespace

PixelBrushTool::PixelBrushTool(Ref<IBoosterData> model, State state, Ref<ToolsData> toolsData, Ref<BrushBoosterDef> def,
                               const Ref<PixelImageView>& image, const Ref<PixelImageController>& controller)
    : BaseTool(std::move(model), state),
      _toolsData(std::move(toolsData)),
      _def(std::move(def)),
      _image(image),
      _controller(controller) {}

// A charge being resumed is already paid for, so it makes the brush usable even at a stock of 0. A
// locked brush stays unusable all the same.
bool PixelBrushTool::IsAvailableInternal() const {
    return _toolsData->Brush.IsToolEnabled() || BaseTool::IsAvailableInternal();
}

void PixelBrushTool::OnEnabled() {
    // On a refusal CanEnable has already run OnDisabled, so nothing may be subscribed or shown
    // after it.
    if (!CanEnable())
        return;
    const bool isResumed = _toolsData->Brush.IsToolEnabled();
    _pixelsLeft = isResumed ? _toolsData->Brush.PixelsLeft : _def->SegmentCount;
    _controller->OnPaintEvent.Subscribe(this, &PixelBrushTool::OnPaintEvent);
    _controller->OnPointerUpEvent.Subscribe(this, &PixelBrushTool::CheckBrushDone);
    _controller->SetLongTapDuration(New<RemoteFloatDef>("CoreBrushLongTapDuration", 0.1f)->Get());
    SetActive(isResumed);
    if (isResumed)
        ShowProgress();
    SetScreenEffect(1);
    SoundEngine::PostEvent(ActivationSound, _image->Node());
}

void PixelBrushTool::OnDisabled() {
    _controller->OnPaintEvent.UnsubscribeAll(this);
    _controller->OnPointerUpEvent.UnsubscribeAll(this);
    _controller->ResetLongTapDuration();
    SetScreenEffect(0);
    SetActive(false);
    _isDepleted = false;
    // Switching the brush off gives up the rest of the charge, so the next OnEnabled starts from a
    // full SegmentCount.
    _toolsData->Brush.Reset();
    _item->SetHaveProgress(false);
    SetTrailSound(false);
    StopTrail();
}

/// The booster is spent before its charge starts, so this does not hold the spending up.
Task<std::string> PixelBrushTool::CountPaintedCells() {
    while (_isActive)
        co_await NextFrame();
    co_return std::to_string(_def->SegmentCount - _pixelsLeft);
}

PaintEventResult PixelBrushTool::OnPaintEvent(std::span<const int> pixelsId, const Ref<PointerEventData>& event) {
    const PaintMode mode = _controller->PaintMode();
    if (pixelsId.empty() || !IsEnabled() || _isDepleted || (mode != PaintMode::Click && mode != PaintMode::Dragging))
        return PaintEventResult::Continue;

    _item->SetShowHint(false);
    // Only the first id counts, as the centre of the disc. It must belong to a cell that is not
    // empty, because its position is read without a check.
    if (PaintAround(_image->GetFragment(pixelsId.front())->Position)) {
        SendLessonSteps();
        _haptics->Play(HapticPresetKey::PixelPaintedBrush);
        // Painting may have switched the brush off, and starting the sound and trail now would
        // undo the cleanup in OnDisabled.
        if (IsEnabled()) {
            SetTrailSound(true);
            if (!_trail) {
                _trail = _effects->Get<MagicBrushEffect>("MagicBrushEffect");
                _trail->Play(BrushEffectScale, _image->Node());
            }
        }
    }
    if (_trail)
        _trail->SetPosition({Vector2(event->CurrentRaycast.WorldPosition), 0});
    // Outside a drag the stroke ends with this event; during one, the check waits for the pointer
    // to go up.
    if (!event->Dragging)
        CheckBrushDone();
    return PaintEventResult::Break;
}

/// Whether any cell was painted.
bool PixelBrushTool::PaintAround(Vector2Int center) {
    const int radius = _def->Radius;
    bool hasPainted = false;
    // GetRect gives a square that may include empty cells, and the distance test cuts it to a
    // disc. Radius 2 away from the edges gives 25 entries, of which 13 lie within reach: (2, 0)
    // stays, while (2, 1) is about 2.24 away and drops out.
    for (const Ref<Pixel>& pixel : _image->GetRect(center - radius, center + radius)) {
        if (!pixel || pixel->IsPainted || glm::length(Vector2(pixel->Position - center)) > radius)
            continue;
        // Tested only once another unpainted cell is found. With 10 left and 13 cells to paint,
        // the eleventh marks the brush as depleted; with exactly 13 left, it stays on until a
        // later stroke finds an unpainted cell.
        if (_pixelsLeft < 1) {
            _isDepleted = true;
            StopTrail();
            break;
        }
        if (!_isActive && !TryStartCharge())
            break;

        // Painting comes last: the picture's last cell ends the level inside the call, and switches the brush off.
        _toolsData->Brush.PixelsLeft = --_pixelsLeft;
        ShowProgress();
        AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::PixelsColoredBrush);
        AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::PixelsColoredTotal);
        hasPainted = true;
        _image->Paint(pixel, false, true, {PaintContext::SourceType::PixelBrushTool}, std::nullopt);
        if (!IsEnabled())
            break;
    }
    return hasPainted;
}

bool PixelBrushTool::TryStartCharge() {
    // RecordUse runs inside this call, before the first cell is counted, so a SegmentCount of 100
    // is recorded as 100 and not 99.
    if (!TryUse())
        return false;
    SetActive(true);
    GameEvents::Register(GameEventType::BrushActivated);
    return true;
}

/// The whole charge, before its first cell: saved with the spending, it comes back whole after a kill that took the
/// cells painted since.
void PixelBrushTool::RecordUse() {
    ++_image->CurrentData()->BrushesSpent;
    _toolsData->Brush.PixelsLeft = _pixelsLeft;
}

void PixelBrushTool::CheckBrushDone() {
    if (_isDepleted)
        SetEnabled(false, true);
    // Silences the brush between strokes while its charge goes on. After a switch-off it does
    // nothing, as OnDisabled has already stopped the sound.
    SetTrailSound(false);
}

void PixelBrushTool::SetActive(bool active) {
    if (std::exchange(_isActive, active) != active)
        OnActiveChanged.Raise();
}

void PixelBrushTool::ShowProgress() {
    // With 25 of 100 cells left the progress is 0.25, and a threshold of 0.5 gives an effect of
    // 0.5. Above the threshold the effect is clamped to 1, and a threshold of 0 keeps it there
    // without a division.
    _progress = InverseLerp(0, _def->SegmentCount, _pixelsLeft);
    _item->SetProgress(_progress);
    _item->SetHaveProgress(true);
    SetScreenEffect(_def->ScreenEffectProgressThreshold > 0 ? _progress / _def->ScreenEffectProgressThreshold : 1);
}

void PixelBrushTool::SetTrailSound(bool enabled) {
    using namespace SoundIds::EVENTS;
    // Posts only on a change, so the repeated calls during a stroke start the sound once and each
    // start gets one stop.
    if (std::exchange(_isTrailSounding, enabled) != enabled)
        SoundEngine::PostEvent(enabled ? CORE_BOOSTER_BRUSHBUSTERTRAIL_START : CORE_BOOSTER_BRUSHBUSTERTRAIL_STOP,
                               _image->Node());
}

void PixelBrushTool::StopTrail() {
    // The field is emptied before Stop, so depletion and OnDisabled can both call this and the
    // trail is stopped once.
    if (const Ref<MagicBrushEffect> trail = std::exchange(_trail, nullptr))
        trail->Stop();
}

void PixelBrushTool::SendLessonSteps() {
    using namespace TutorialNames;
    if (!_tutorials || !_tutorials->CheckTutorialPlaying({SB_Brush, Timer_4_Brush, Energy_3_Stove_Brush}))
        return;
    using namespace FunnelShortcuts;
    // OnDisabled does not clear these flags, so each step is sent at most once per tool.
    if (!std::exchange(_isFirstCellSent, true))
        _funnels->SendOnboarding(Onboarding::BoosterBrushPixelClick, OnboardingTimer::BoosterBrushPixelClick_2,
                                 FtueNewMeta::BoosterBrushPixelClick_3);
    // A disc can take the count from 8 to 12 in one event, so this tests for more than 9 and not
    // for exactly 10.
    if (!_isTenthCellSent && _def->SegmentCount - _pixelsLeft > 9) {
        _isTenthCellSent = true;
        _funnels->SendOnboarding(Onboarding::BoosterBrush10PixelsColored,
                                 OnboardingTimer::BoosterBrush10PixelsColored_2,
                                 FtueNewMeta::BoosterBrush10PixelsColored_3);
    }
}

} // namespace TansyBrook
