/*
 * Keeps the heat of a picture from start to failure or finish. Events from the palette, the image
 * and the tools change _heat directly or mark that play has begun, and OnTick then adds the time
 * penalty, clamps the sum, stores it in the level data and shows it. Only the tick can declare the
 * picture failed, so a mistake that fills the meter takes effect there. _configDef supplies the
 * penalties and is chosen by the balance, which hears in return of the start, brush use, failure
 * and completion.
 */
#include "painting/heat/heat_progress_controller.h"

#include "analytics/trackers/analytics_core_collector.h"
#include "camera/effects/effects_service.h"
#include "catalogue/pictures/level_data.h"
#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "defs/painting/heat_progress_def.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "painting/effects/vignette_effect.h"
#include "painting/heat/dynamic_balance.h"
#include "painting/heat/heat_progress_cheat_data.h"
#include "painting/screen/color_palette.h"
#include "painting/screen/heat_progress_component.h"
#include "painting/screen/pixel_screen.h"
#include "painting/screen/toolbar.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/tools/pixel_brush_tool.h"
#include "painting/tools/pixel_search_tool.h"
#include "painting/view/pixel_image_controller.h"
#include "runtime/tasks/time.h"
#include "services/haptics/haptics_service.h"

namespace TansyBrook {
namespace {

// Caps only the reported maximum: a heat of 400 is reported as 360, while the minimum and the tick
// statistics get the heat as it is.
constexpr float HighestReportedHeat = 360;

} // namespace

// The flag is kept even without a screen, and the meter is told only when it changes. It halts
// OnTick, while the paint handlers go on changing _heat.
void HeatProgressController::SetFreezeError(bool freeze) {
    if (std::exchange(_freezeError, freeze) != freeze && Screen())
        Screen()->HeatProgress()->SetFreezeError(freeze);
}

// Runs before OnInitialize, which divides by the maximum of _configDef. The balance is created
// once per level, because OnDispose drops it, and later config changes ask the same balance again.
void HeatProgressController::OnBaseConfigDefChanged() {
    if (!_balance) {
        _mechanicData = Data().As<HeatProgressMechanicData>();
        _balance = _container->Create<DynamicBalance>(_mechanicData, LevelData());
    }
    // When the balance selects nothing, a config already held stays in use, and the base config is
    // taken only if there is none.
    if (const Ref<HeatProgressConfigDef> selected = _balance->SelectConfig())
        _configDef = selected;
    else if (!_configDef)
        _configDef = GetBaseConfigDef().As<HeatProgressConfigDef>();
}

// An unavailable mechanic stops after hiding its meter. _hasInited then stays false, so OnTick
// does nothing and OnReset has no subscriptions to end.
void HeatProgressController::OnInitialize() {
    Reset();
    Screen()->HeatProgress()->SetIsVisible(IsAvailable());
    if (!IsAvailable())
        return;
    _balance->OnStarted();
    _hasInited = true;
    _lastUserInputSec = 0;
    // Heat resumes from the level data: a stored 30 with a maximum of 120 shows as 0.25.
    _heat = LevelData()->HeatProgress;
    Screen()->HeatProgress()->SetValue(_heat / _configDef->GetMaxProgress());
    if (const auto effect = _configDef->GetEffectData(_heat); effect && effect->IsEnabled)
        _faultEffect = Template::Load(effect->FaultPaintOnPaintedEffectPath);

    Subscribe();
}

void HeatProgressController::Subscribe() {
    ColorPalette& palette = *Screen()->Palette();
    // A colour switched by the program does not start the meter, and the |= keeps it from stopping
    // one that already runs.
    palette.OnColorSwitched.Subscribe(
        this, [this](std::optional<Color>, bool isUserInput) { _isProgressStarted |= isUserInput; });
    palette.OnDecreasedColor.Subscribe(this, &HeatProgressController::OnColorFinished);
    PixelImageView& image = *Screen()->Image();
    image.OnFragmentPainted.Subscribe(this, &HeatProgressController::OnPainted);
    image.OnFragmentMispaint.Subscribe(this, &HeatProgressController::OnMispaint);
    image.OnFragmentPaintedOnAlreadyPainted.Subscribe(this, &HeatProgressController::OnPaintedOnAlreadyPainted);
    Screen()->Controller()->OnPrePaintWorldPosEvent.Subscribe(this, &HeatProgressController::OnPrePaint);
    _eventsService->Subscribe(GlobalEventType::DrawingFinished, this, &HeatProgressController::OnDrawingFinished);

    for (const Ref<BoosterItem>& item : *Screen()->Toolbar()->Items) {
        if (const auto search = item->Tool.As<PixelSearchTool>()) {
            _searchTool = search;
            // The meter stands still between the start and the end of a search, so the player does
            // not pay for that time.
            search->StartedSearch.Subscribe(this, [this] { _waitForPixelFind = true; });
            search->FinishedSearch.Subscribe(this, [this] { _waitForPixelFind = false; });
        } else if (const auto brush = item->Tool.As<PixelBrushTool>()) {
            _brushTool = brush;
            brush->OnActiveChanged.Subscribe(this, [this] { _balance->OnBrushUsed(); });
        }
    }
}

// StopListening covers the image and the touch events; the palette, the two tools and the global
// event must be left here. The screen and the tools are held weakly and may already be gone, hence
// the checks.
void HeatProgressController::Unsubscribe() {
    StopListening();
    _eventsService->UnsubscribeAll(GlobalEventType::DrawingFinished, this);
    if (const Ref<ColorPalette> palette = Screen() ? Screen()->Palette() : nullptr) {
        palette->OnColorSwitched.UnsubscribeAll(this);
        palette->OnDecreasedColor.UnsubscribeAll(this);
    }
    if (_searchTool) {
        _searchTool->StartedSearch.UnsubscribeAll(this);
        _searchTool->FinishedSearch.UnsubscribeAll(this);
    }
    if (_brushTool)
        _brushTool->OnActiveChanged.UnsubscribeAll(this);
}

void HeatProgressController::OnReset() {
    // Reset runs both at the start of OnInitialize and in Dispose. Clearing the flag in the same
    // step ends the subscriptions once for each successful initialisation.
    if (std::exchange(_hasInited, false))
        Unsubscribe();
    _faultEffect = nullptr;
    _heat = 0;
    _isProgressStarted = _waitForPixelFind = false;
}

void HeatProgressController::OnDispose() {
    _balance = nullptr;
}

void HeatProgressController::OnContinueAfterFailure() {
    _faultsCount = 0;
    _heat = 0;
    _isProgressStarted = false;
}

void HeatProgressController::OnTick() {
    // Paint events can arrive between ticks, but time counts only when none of these conditions
    // holds. The gate also protects the lines below from running without a screen or a config.
    if (!_hasInited || !_isProgressStarted || _freezeError || _waitForPixelFind || IsPaused() || !IsAvailable())
        return;
    const float seconds = Time::Delta();
    // A held finger or a turning wheel counts as input, so the idle time restarts in each such
    // tick and ends it at one frame's length.
    if (Input::TouchCount() > 0 || Input::Wheel().y != 0)
        _lastUserInputSec = 0;
    _cheatData->LevelPaintTime = LevelData()->PicturePaintingTime += seconds;
    _mechanicData->TimeTillChange += seconds;

    const float max = _configDef->GetMaxProgress();
    // The handlers add to _heat without limits, and this clamp brings it back. With a maximum of
    // 100, 130 becomes 100 and fails the picture below, while -5 with a small time penalty becomes
    // 0.
    _heat = std::max(0.0f, std::min(_heat + seconds * _configDef->GetProgressPerSecPenalty(_heat), max));
    LevelData()->HeatProgress = _heat;
    Screen()->HeatProgress()->AnimateValue(_heat / max);
    AnalyticsCoreCollector::SetFloatStatMin(AnalyticsCoreNames::HeatmeterMinValue, _heat);
    AnalyticsCoreCollector::SetFloatStatMax(AnalyticsCoreNames::HeatmeterMaxValue,
                                            std::min(_heat, HighestReportedHeat));
    AnalyticsCoreCollector::TickHeatmeter(_heat, _heat / max, seconds);

    if (_heat >= max)
        Overheat();
    // Added after Overheat, so the idle time reported with a failure leaves out the current tick.
    _cheatData->LastUserInput = _lastUserInputSec += seconds;
}

// The balance gets its record before the failure is raised, while heat and cell counts are still
// those of the failed attempt.
void HeatProgressController::Overheat() {
    const PixelImageView& image = *Screen()->Image();
    // A fault in the definitions must not keep the picture from failing.
    Log::Guard([&] {
        _balance->OnFailed(*_configDef, {.Heat = _heat,
                                         .TotalCells = image.TotalNumFragments(),
                                         .PaintedCells = image.NumPaintedFragments(),
                                         .RemainingColors = Screen()->Palette()->Items->Count(),
                                         .SecondsSinceInput = _lastUserInputSec});
    });
    _effectsService->Get<VignetteEffect>("Effects/WrongTouchVignetteHard")->Show();
    InvokeGameFailure();
}

// Remembers where the touch landed: OnPaintedOnAlreadyPainted compares the cell, and
// ShowFaultEffect uses the world position.
void HeatProgressController::OnPrePaint(Vector2 worldPosition, Vector2Int cell) {
    _isProgressStarted = true;
    _lastUserInputSec = 0;
    _lastUserInputWorldPos = worldPosition;
    _lastUserInputPixelPos = cell;
}

void HeatProgressController::OnPainted(const PixelList& pixels, PaintContext) {
    // The penalty depends on the current heat, so it is asked for again for each cell. If it were
    // -2 from 50 up and -1 below, two cells would take 50 to 48 and then 47.
    for (size_t cell = 0; cell < pixels.size(); ++cell)
        _heat += _configDef->GetCorrectPaintPenalty(_heat);
    _faultsCount = 0;
    _isProgressStarted = true;
}

void HeatProgressController::OnMispaint(const PixelList& pixels, PaintContext context) {
    // Wrong cells painted by any other source cost no heat and are not counted as mistakes.
    if (context.Source != PaintContext::SourceType::PixelPointTool)
        return;
    for (size_t cell = 0; cell < pixels.size(); ++cell) {
        _heat += _configDef->GetFaultPaintPenalty(_heat);
        _isProgressStarted = true;
        CountFault();
    }
}

void HeatProgressController::OnPaintedOnAlreadyPainted(const PixelList& pixels, PaintContext, Color color) {
    for (const Ref<Pixel>& pixel : pixels) {
        // Only the cell under the finger can count, and not twice in a row: touching A, A, B, A
        // gives three mistakes.
        if (pixel->Position != _lastUserInputPixelPos || pixel->HaveColor(color) ||
            pixel->Position == _lastFaultOnPaintedPos)
            return;
        CountFault();
        _lastFaultOnPaintedPos = pixel->Position;
        _heat += _configDef->GetFaultPaintInAlreadyPaintedPenalty(_heat);
        if (_faultEffect)
            ShowFaultEffect();
    }
}

void HeatProgressController::OnColorFinished() {
    _heat += _configDef->GetColorDecreasedPenalty(_heat);
    _isProgressStarted = true;
}

void HeatProgressController::OnDrawingFinished() {
    // The heat passed here may include paint changes made since the last tick, and so may lie
    // outside the meter.
    Log::Guard([this] { _balance->OnCompleted(*_configDef, _heat); });
}

// The haptic grows with mistakes in a row: the first and second have their own presets, and the
// third and later share one. A correct cell or a continue restarts that row, but ErrorsCount keeps
// its total.
void HeatProgressController::CountFault() {
    using namespace HapticPresetKey;
    ++_faultsCount;
    ++LevelData()->ErrorsCount;
    _hapticsService->Play(_faultsCount == 1 ? PaintingFault1 : _faultsCount == 2 ? PaintingFault2 : PaintingFault3);
}

// Callers do not wait for this task. The object hangs under the image's node and may go with it
// during the delay, so it is held weakly and checked again before it is destroyed. Without effect
// data for the current heat it stays one second.
Task<> HeatProgressController::ShowFaultEffect() {
    const Weak<SceneObject> effect = _faultEffect->Instantiate(Screen()->Image()->Node());
    effect->SetPosition({_lastUserInputWorldPos, 0});
    const auto data = _configDef->GetEffectData(_heat);
    co_await Delay(data ? data->DestroyTime : 1);
    if (effect)
        effect->Destroy();
}

Ref<ICoreMechanic> HeatProgressCoreMechanicDef::ResolveController(Container& container) const {
    return container.Resolve<IHeatProgressController>();
}

} // namespace TansyBrook
