/*
 * Follows a stroke from its first cell to the landing of its rockets. OnPainted adds the cells up
 * and renews the time left for another tap; OnTick notices that the stroke is over and turns it
 * into a pending launch, which sends its rockets off one by one, and each flight then lands on its
 * own countdown. Landing paints through the image, whose event comes back to OnPainted, so free
 * cells stay up to date. That painting may also finish the picture and reset the controller in the
 * middle of a tick, which is why the order of steps matters here.
 */
#include "painting/rockets/rocket_controller.h"

#include <fmt/format.h>

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "analytics/trackers/analytics_core_collector.h"
#include "camera/effects/effects_service.h"
#include "defs/quests/tutorial_names.h"
#include "engine/host/stored_settings.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "model/painting/core_mechanics_data.h"
#include "model/quests/tutorials_interface.h"
#include "painting/effects/booster_effects.h"
#include "painting/rockets/rocket_flight.h"
#include "painting/rockets/rocket_indicator.h"
#include "painting/screen/pixel_screen.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "painting/view/pixel_image_controller.h"
#include "runtime/tasks/time.h"

namespace TansyBrook {

namespace {

using Indicator = TargetRocketStateIndicatorPresenter;

constexpr float ShortestTapDelay = 0.001f;

} // namespace

bool TargetRocketBoostersController::IsRocketsHintAvailable() const {
    // Availability is tested first, so the def is not touched for a mechanic that is not
    // available.
    return IsAvailable() &&
           RestrictionDefUtils::IsPasses(Data()->Def.As<TargetRocketCoreMechanicDef>()->RocketsHintRestriction);
}

void TargetRocketBoostersController::OnBaseConfigDefChanged() {
    const auto config = GetBaseConfigDef().As<TargetRocketConfigDef>();
    // The other methods use _config without a null test, and minmax needs at least one element, so
    // an unusable config is refused before it replaces the old one.
    if (!config || config->Datas.empty())
        throw std::logic_error("The mechanic '" + Id() + "' needs a TargetRocketConfigDef with at least one stage");
    _config = config;
    const auto [cheapest, dearest] = std::ranges::minmax(config->Datas, {}, &Stage::Price);
    _minPixelsToLaunch = cheapest->Price;
    _maxPixelsToLaunch = dearest->Price;
    // The indicator exists only between OnInitialize and OnReset; a config that changes in that
    // time has to reach it too.
    if (_indicator)
        _indicator->Initialize(config);
}

void TargetRocketBoostersController::OnInitialize() {
    Reset();
    // Set before the early return, so that the info text is also hidden when the mechanic is
    // unavailable.
    Screen()->IsTargetBoosterInfoVisibleProperty->SetValue(IsAvailable());
    if (!IsAvailable())
        return;

    PixelImageView& image = *Screen()->Image();
    _targets = TargetsResolver(image.Size());
    // The image may hold null where a cell has no pixel; only real pixels are marked as free or
    // taken.
    for (const Ref<Pixel>& pixel : image.Pixels()) {
        if (pixel)
            _targets.SetFree(pixel->Position, !pixel->IsPainted);
    }
    image.OnFragmentPainted.Subscribe(this, &TargetRocketBoostersController::OnPainted);
    Screen()->Controller()->OnPrePaintWorldPosEvent.Subscribe(
        this, [this](Vector2, Vector2Int cell) { _lastInputPosition = cell; });
    _indicator = _effects->Get<Indicator>(Indicator::EffectKey);
    _indicator->Initialize(_config);
    // Set last, since OnTick and OnPainted take it as the sign that the indicator and the targets
    // are ready.
    _isRunning = true;
}

void TargetRocketBoostersController::OnReset() {
    // Cleared first: a reset can come from a landing inside OnTick, which tests this flag again
    // before it goes on.
    _isRunning = false;
    if (const Ref<Indicator> indicator = std::exchange(_indicator, nullptr))
        indicator->RemoveImmediate();
    EndStroke();
    _pendingLaunches.clear();
    // The list is emptied before the views are destroyed. A view is held weakly and may already be
    // gone.
    for (const FlyData& flight : std::exchange(_flights, {})) {
        if (flight.View)
            flight.View->Destroy();
    }
    StopListening();
}

void TargetRocketBoostersController::OnSetPaused() {
    for (const FlyData& flight : _flights) {
        if (flight.View)
            flight.View->SetPaused(IsPaused());
    }
    // A pause drops the open stroke without a launch. Pending launches and flights are kept, and
    // their countdowns stand still because OnTick returns early.
    EndStroke();
}

void TargetRocketBoostersController::OnTick() {
    if (!_isRunning || IsPaused())
        return;
    _paintPixelsDowntimer -= Time::Delta();
    UpdateFlights();
    if (!_isRunning)
        return;
    UpdateInfoText();
    if (!IsStrokeOpen()) {
        // An idle tick comes through here with a count of 0, so a stage's price must be at least 1
        // or it would launch on its own. The new launch has no delay yet, so its first rocket
        // takes off in this same tick.
        if (const int stage = StageIndex(); stage != Indicator::NoStage)
            _pendingLaunches.push_back({_config->Datas[stage], _lastInputPosition, _config->Datas[stage]->LaunchCount});
        // Zeroes the count, so one stroke is not paid out twice.
        EndStroke();
    }
    UpdatePendingLaunches();
}

void TargetRocketBoostersController::OnPainted(const PixelList& pixels, PaintContext context) {
    // Done for every source and before any other test, so that the cells are no longer offered to
    // later rockets.
    for (const Ref<Pixel>& pixel : pixels)
        _targets.SetFree(pixel->Position, false);

    const int count = static_cast<int>(pixels.size());
    // Cells painted by rockets go to the statistics only; they do not add to a stroke, so rockets
    // cannot earn more rockets.
    if (context.Source == PaintContext::SourceType::TargetRocketBooster) {
        AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::PixelsColoredRockets, count);
        AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::PixelsColoredTotal, count);
    } else if (context.Source == PaintContext::SourceType::PixelPointTool && (IsDragging() || IsTapSupported()) &&
               _isRunning) {
        // Lets the event fire once a stroke: with a cheapest price of 5, going from 4 to 6 cells
        // raises it, going on to 8 does not.
        const bool wasReady = _userPaintedPixels >= _minPixelsToLaunch;
        _userPaintedPixels += count;
        _paintPixelsDowntimer = _config->MaxInputTapDelay;
        _indicator->SetStage(IsPaused() ? Indicator::NoStage : StageIndex());
        if (!wasReady && _userPaintedPixels >= _minPixelsToLaunch)
            OnBoostersReady.Raise();
        SendStageStep();
    }
}

bool TargetRocketBoostersController::IsRocketLessonPlaying() const {
    return _tutorials && _tutorials->CheckTutorialPlaying(TutorialNames::Timer_2_Rocket);
}

void TargetRocketBoostersController::SendStageStep() {
    using namespace FunnelShortcuts::OnboardingTimer;
    static constexpr FunnelEventKey Steps[] = {RocketsBonusLvl1Active, RocketsBonusLvl2Active, RocketsBonusLvl3Active};
    const int stage = StageIndex();
    if (!IsRocketLessonPlaying() || stage == Indicator::NoStage || stage == _reportedStage)
        return;
    // Remembered even when there is no step for the stage, as for a fourth one. A stroke that
    // jumps over a stage sends only the step of the stage it reached.
    _reportedStage = stage;
    if (stage < std::ssize(Steps))
        _funnels->Send(Steps[stage]);
}

bool TargetRocketBoostersController::IsDragging() const {
    return Screen()->Controller()->PaintMode() == PaintMode::Dragging;
}

bool TargetRocketBoostersController::IsTapSupported() const {
    // A delay of practically zero turns taps off: then only cells painted in a drag count, and the
    // stroke ends with the drag.
    return _config->MaxInputTapDelay > ShortestTapDelay;
}

bool TargetRocketBoostersController::IsStrokeOpen() const {
    // In the mode with a maximum, the stroke closes as soon as it pays for the dearest stage, even
    // in mid-drag; cells painted later in that drag start a new count.
    const bool mayGrow =
        _config->LaunchRocketMode == LaunchRocketMode::InputEnded || _userPaintedPixels < _maxPixelsToLaunch;
    // Letting go does not end the stroke at once. With a delay of 0.5, a tap that paints within
    // half a second of the last painted cell continues it.
    return mayGrow && (IsDragging() || (IsTapSupported() && _paintPixelsDowntimer > 0));
}

/// The dearest stage that the stroke pays for; of equals, the last.
int TargetRocketBoostersController::StageIndex() const {
    const std::vector<Ref<Stage>>& stages = _config->Datas;
    int best = Indicator::NoStage;
    for (int index = 0; index < std::ssize(stages); ++index) {
        const int price = stages[index]->Price;
        // Compares prices, not places in the list, so the stages need not be sorted. With prices
        // 5, 10 and 20, 12 cells give the second stage and 4 cells give none.
        if (price <= _userPaintedPixels && (best == Indicator::NoStage || price >= stages[best]->Price))
            best = index;
    }
    return best;
}

void TargetRocketBoostersController::EndStroke() {
    _userPaintedPixels = 0;
    _paintPixelsDowntimer = 0;
    _reportedStage = Indicator::NoStage;
    if (_indicator)
        _indicator->SetStage(Indicator::NoStage);
}

void TargetRocketBoostersController::UpdateInfoText() {
    std::string text = fmt::format("Pix: {}\n", _userPaintedPixels);
    if (const int stage = StageIndex(); stage == Indicator::NoStage)
        text += fmt::format("null ({})", _minPixelsToLaunch);
    else
        text += fmt::format("{} x {}", _config->Datas[stage]->SimpleName, _config->Datas[stage]->LaunchCount);
    // The time left is shown only while it decides whether the stroke goes on, which it does not
    // do during a drag.
    if (!IsDragging() && IsTapSupported() && _paintPixelsDowntimer > 0)
        text += fmt::format("\n{:.2f}", _paintPixelsDowntimer);
    Screen()->TargetBoosterInfoTextProperty->SetValue(text);
}

void TargetRocketBoostersController::UpdatePendingLaunches() {
    for (PendingLaunch& launch : _pendingLaunches) {
        launch.SecondsToNext -= Time::Delta();
        // At most one rocket per launch and tick. Three rockets with a delay of 0.15 leave at
        // about 0, 0.15 and 0.3 seconds. A stage with a count of 0 sends none and is erased below.
        if (launch.SecondsToNext > 0 || launch.Remaining < 1)
            continue;
        --launch.Remaining;
        launch.SecondsToNext = launch.Rockets->LaunchDelay;
        TakeOff(launch);
    }
    std::erase_if(_pendingLaunches, [](const PendingLaunch& launch) { return launch.Remaining < 1; });
}

void TargetRocketBoostersController::TakeOff(const PendingLaunch& launch) {
    if (IsRocketLessonPlaying())
        _funnels->Send(FunnelShortcuts::OnboardingTimer::RocketsFly);
    const PixelImageController& input = *Screen()->Controller();
    const IImagePlacement& placement = *Screen()->Placement();
    // Read for each rocket at its take-off, so moving the camera between two rockets changes the
    // bounds used for the choice. The launch centre stays where the stroke ended.
    const auto [viewCenter, viewExtents] = input.GetVisiblePixelsBounds();
    const Vector2Int target = _targets.TakeNextTarget(
        launch.Rockets->PaintMask, {viewCenter, viewExtents, launch.LaunchCenter}, _config->TargetResolveParams);

    const TargetRocketFlyAnimation& animation = _flightConfig->FlyAnimation;
    const Ref<SceneObject> rocket = Template::Load(launch.Rockets->AssetPath)->Instantiate(Screen()->Image()->Node());
    const Vector2 start = input.Camera()->ScreenToWorldPoint({_indicator->GetTakeoffScreenPosition(), 0});
    // Must come before GetFlyTime, which is given the rocket and the end point but no separate
    // start.
    rocket->SetPosition({start, animation.ZDepth});

    const Vector2 end = placement.ConvertPixelPositionToWorld(target);
    // The size of a cell in the world is the distance between neighbours: if they lie at x 3.0 and
    // 3.5, it is 0.5.
    const float pixelSize = placement.ConvertPixelPositionToWorld(target + 1).x - end.x;
    const Ref<TargetRocketFlyView> view = rocket->GetComponent<TargetRocketFlyView>();
    // The landing goes by this countdown and not by a signal from the view, so the computed time
    // has to match the animation.
    _flights.push_back({view, launch.Rockets, target, animation.GetFlyTime(end, pixelSize, *rocket)});
    view->Fly(_flightConfig.Get(), pixelSize, end);
}

void TargetRocketBoostersController::UpdateFlights() {
    // Without this return, OnBoostersCompleted would be raised on every tick with nothing in
    // flight.
    if (_flights.empty())
        return;
    for (FlyData& flight : _flights)
        flight.SecondsToLanding -= Time::Delta();

    // One at a time, since a landing may finish the picture, which calls off the other flights.
    const auto isDue = [](const FlyData& flight) { return flight.SecondsToLanding <= 0; };
    // Searches from the start after each landing, because a reset inside Land replaces the list
    // and leaves old iterators invalid.
    for (auto due = std::ranges::find_if(_flights, isDue); due != _flights.end();
         due = std::ranges::find_if(_flights, isDue)) {
        // Moved out before the erase, so the flight and its stage stay alive through Land even if
        // the list is cleared.
        const FlyData flight = std::move(*due);
        _flights.erase(due);
        if (flight.View)
            Land(flight);
    }
    if (_flights.empty())
        OnBoostersCompleted.Raise();
}

void TargetRocketBoostersController::Land(const FlyData& flight) {
    const Stage& stage = *flight.Rocket;
    const Ref<PixelImageView> image = Screen()->Image();
    flight.View->Destroy();
    if (stage.CanPlayEffect) {
        const Vector2 point = Screen()->Placement()->ConvertPixelPositionToWorld(flight.Target);
        _effects->Get<BombEffect>("BombExplosion")->Play({point, 0}, stage.EffectScale, image->Node(), stage.CanShake);
    }
    AnalyticsCoreCollector::IncreaseStat("rockets_" + stage.SimpleName + "_used_times");
    const std::string countKey = "TargetRocketsCount_" + stage.SimpleName;
    StoredSettings::Current().SetInt(countKey, StoredSettings::Current().GetInt(countKey) + 1);

    PixelList pixels;
    for (const Vector2Int& position : TargetsResolver::CellsUnder(stage.PaintMask, flight.Target)) {
        // Parts of the mask that fall on no pixel or on painted cells are left out, so a rocket
        // may paint fewer cells than its mask has.
        if (const Ref<Pixel> pixel = image->GetPixel(position); pixel && !pixel->IsPainted)
            pixels.push_back(pixel);
    }
    // Comes last because it may finish the picture and reset this controller. The source given
    // here is what OnPainted uses to tell these cells from the player's.
    image->Paint(pixels, true, {PaintContext::SourceType::TargetRocketBooster});
}

} // namespace TansyBrook
