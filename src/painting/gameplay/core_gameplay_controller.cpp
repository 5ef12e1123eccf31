/*
 * Opens one level at a time and steers it to its end. InitializeAsync fills a Level through
 * OpenLevel, whose subscriptions bring painted cells, booster use and failures of the mechanics
 * back here. A complete picture ends in CheckAndTryFinish; a failure goes through OnGameFailure
 * and OfferRetry to ContinueOnRetry or GiveUp. The flags IsOver and HasFailed decide which of
 * these steps may still run and whether progress is saved. The level can close during a wait, so
 * tasks hold on to a token of its Lifetime from before.
 */
#include "painting/gameplay/core_gameplay_controller.h"

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/events/painting_events.h"
#include "catalogue/pictures/level_data.h"
#include "core/commands/command_executor.h"
#include "core/events/application_events.h"
#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "defs/game_def.h"
#include "defs/records/common_def.h"
#include "defs/records/runtime_core_def.h"
#include "defs/remote/remote_value_def.h"
#include "engine/input/input.h"
#include "model/level/win_loose_streak_data.h"
#include "model/quests/tutorials_interface.h"
#include "notices/simple_notices.h"
#include "painting/buffs/painting_buffs.h"
#include "painting/features/drop_gold_feature.h"
#include "painting/gameplay/finish_game_command.h"
#include "painting/gameplay/level_flow.h"
#include "painting/gameplay/replay_recorder.h"
#include "painting/mechanics/mechanic_controllers.h"
#include "painting/screen/booster_item.h"
#include "painting/screen/color_palette.h"
#include "painting/screen/heat_progress_component.h"
#include "painting/screen/pixel_screen.h"
#include "painting/screen/toolbar.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/tools/pixel_brush_tool.h"
#include "painting/tools/pixel_point_tool.h"
#include "painting/tools/pixel_search_tool.h"
#include "painting/view/pixel_image_placement.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr float ShortestAutosavePeriod = 0.1f;
/// How long a picture that opens complete is shown before it finishes.
constexpr float LateFinishDelay = 0.3f;

} // namespace

Ref<Toolbar> CoreGameplayController::Toolbar() const {
    return Screen() ? Screen()->Toolbar() : nullptr;
}

Ref<PixelImageController> CoreGameplayController::PixelImageController() const {
    return Screen() ? Screen()->Controller() : nullptr;
}

Ref<PixelImageView> CoreGameplayController::PixelImageView() const {
    return Screen() ? Screen()->Image() : nullptr;
}

// Gives the first mechanic of the type, or null when the level has none.
template <class T>
Ref<T> CoreGameplayController::TryGetCoreMechanic() const {
    const auto found = std::ranges::find_if(_level.Mechanics, &Ref<ICoreMechanic>::Is<T>);
    return found == _level.Mechanics.end() ? nullptr : found->template As<T>();
}

Ref<IHeatProgressController> CoreGameplayController::HeatProgressController() const {
    return TryGetCoreMechanic<IHeatProgressController>();
}

Ref<ITargetRocketBoostersController> CoreGameplayController::TargetRocketBoostersController() const {
    return TryGetCoreMechanic<ITargetRocketBoostersController>();
}

// Besides the periodic autosave, progress is saved on quitting and on losing the focus. Both go
// through SaveChanges, so without an active level or a change nothing is written.
void CoreGameplayController::Setup() {
    _application->ApplicationQuit.Subscribe(this, &CoreGameplayController::SaveChanges);
    _application->ApplicationFocused.Subscribe(this, [this](bool isFocused) {
        if (!isFocused)
            SaveChanges();
    });
}

Task<> CoreGameplayController::InitializeAsync(Ref<LevelData> coloring, Ref<RuntimeCoreDef> runtimeCoreDef) {
    // The scope marks the controller as taken, not _isActive: it is set from the first step of
    // opening to the last of closing, so a call during either fails too.
    if (_level.Scope)
        throw std::logic_error("CoreGameplayController already active.");
    // A whole new Level also clears the flags and the saved hash of the one before.
    _level = {.Scope = _container->CreateChild(), .Def = runtimeCoreDef};
    _initialFocusing.Restart();
    _coloring = coloring;

    // A catch block cannot contain co_await, so the exception is kept and the clean-up waits
    // outside it.
    std::exception_ptr failure;
    try {
        co_await OpenLevel();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await DisposeAsync();
        std::rethrow_exception(failure);
    }
    // Until here SaveChanges, Buff and CheckAndTryFinish do nothing, so none of them acts on a
    // half-opened level.
    _isActive = true;
    // Not awaited: it runs beside the level until DisposeAsync cancels the lifetime.
    Autosave(_level.Lifetime.Token());
    Log::Guard([&] { OnInitialized.Raise(coloring); });
}

// The order counts: the tools and features are built on an initialized screen, buffs are applied
// to tools and features that exist, and the finish check subscribes after the mechanics are made.
// An exception at any step leaves the rest to DisposeAsync.
Task<> CoreGameplayController::OpenLevel() {
    // DisposeAsync leaves the buffs in place, so those of the previous level are dropped here.
    _buffs.clear();
    for (const PaintingBuffType type : _coloring->Buffs())
        _buffs.push_back(_buffFactory->Create(type, true));

    // Stored before the first wait, so that DisposeAsync finds the screen even if its creation
    // fails.
    const Ref<PixelScreen> screen = _level.Screen = _windows->GetScreen<PixelScreen>();
    co_await screen->CreateAsync();
    co_await screen->InitializeAsync(_coloring, _initialColorId);
    screen->OnPausedEvent.Subscribe(this, &CoreGameplayController::PauseMechanics);

    Container& scope = *_level.Scope;
    _level.Recorder = scope.Create<ReplayRecorder>(screen->Image(), *_coloring);
    _level.Tools = scope.Create<BoosterToolFactory>()->CreateBoosters(*_level.Def, *screen, *_coloring);
    for (const auto& [tool, item] : _level.Tools) {
        tool->ScreenEffect->OnChange.Subscribe(this, &CoreGameplayController::UpdateScreenEffect);
        tool->OnBoosterSpent.Subscribe(this, &CoreGameplayController::SaveBoosterUse);
    }
    // Called once by hand, since the subscriptions report only later changes.
    UpdateScreenEffect();
    if (const Ref<PixelBrushTool> brush = GetBrushTool()) {
        brush->OnActiveChanged.Subscribe(this, &CoreGameplayController::UpdateBrushLock);
        UpdateBrushLock();
    }
    _level.Features = {scope.Create<DropGoldFeature>(screen->Image(), screen->Placement(), screen->Controller())};
    for (const Ref<IPaintingBuff>& buff : _buffs)
        ApplyBuff(buff);

    _level.Mechanics = scope.Resolve<CoreMechanicsResolver>()->ResolveCoreMechanics(_coloring, screen);
    for (const Ref<ICoreMechanic>& mechanic : _level.Mechanics)
        mechanic->OnGameFailure.Subscribe(this, &CoreGameplayController::OnGameFailure);

    // Last, so that every other listener has seen the final cell before the picture finishes.
    screen->Image()->OnFragmentPainted.Subscribe(this, &CoreGameplayController::CheckAndTryFinish);
    screen->Palette()->OnDecreasedColor.Subscribe(this, &CoreGameplayController::OnColorUsedUp);

    const Ref<ITargetRocketBoostersController> rockets = TargetRocketBoostersController();
    // A level without the rocket mechanic counts as one without the hint.
    const bool hasRocketsHint = rockets && rockets->IsRocketsHintAvailable();
    screen->IsRocketsHintAvailableProperty->SetValue(hasRocketsHint);
    screen->IsBottomToolsAvailableProperty->SetValue(hasRocketsHint);
    _analytics->SendEvent<UIRocketTutorEvent>(hasRocketsHint);
}

// Has to cope with every stage of opening, because InitializeAsync calls it after a failure: the
// recorder or the screen may be null and the lists empty. Without a level it does nothing.
Task<> CoreGameplayController::DisposeAsync() {
    if (!_level.Scope)
        co_return;
    _initialFocusing.Cancel();
    _level.Lifetime.Cancel();
    // _isActive stays true until the end, so this flag is what keeps saves and a late finish out
    // while the screen is being destroyed.
    _level.IsOver = true;
    if (_level.Recorder)
        _level.Recorder->Dispose();
    // The list is emptied before the first Dispose, so that neither a pause during the wait below
    // nor a second DisposeAsync reaches a disposed mechanic.
    for (const Ref<ICoreMechanic>& mechanic : std::exchange(_level.Mechanics, {})) {
        mechanic->OnGameFailure.UnsubscribeAll(this);
        mechanic->Dispose();
    }
    for (const auto& [tool, item] : _level.Tools) {
        tool->ScreenEffect->OnChange.UnsubscribeAll(this);
        tool->OnBoosterSpent.UnsubscribeAll(this);
    }
    for (const Ref<ImagePaintFeature>& feature : std::exchange(_level.Features, {}))
        feature->Dispose();

    // Remembers which level this call is closing. During the wait another call may close it and a
    // new level may open, which must then be left alone.
    const Weak<Container> scope = _level.Scope;
    if (Screen())
        co_await Screen()->DestroyAsync();
    if (_level.Scope != scope)
        co_return;
    scope->Dispose();
    // Clears the scope as well, which lets InitializeAsync run again.
    _level = {};
    _isActive = false;
}

// Needs an open screen; unlike SetPaused it does not check for one.
Task<> CoreGameplayController::SetUIVisible(bool isVisible) {
    return Screen()->SetActiveAsync(isVisible);
}

void CoreGameplayController::SetPaused(bool isPaused) {
    if (Screen())
        Screen()->SetPaused(isPaused, false);
    PauseMechanics(isPaused);
}

// The reset comes first, so the save is of the picture as the mechanics leave it. A picture that
// is already over is not written again.
void CoreGameplayController::StopPainting() {
    ResetMechanics();
    SaveChanges();
}

void CoreGameplayController::ModifyBaseGameRewards(std::vector<Ref<RewardDef>>& baseRewards) {
    for (const Ref<ICoreMechanic>& mechanic : _level.Mechanics)
        mechanic->ModifyBaseGameRewards(baseRewards);
}

// While the screen exists but has no palette yet, the choice is kept for OpenLevel, which hands it
// to the screen's InitializeAsync.
void CoreGameplayController::SelectColor(int colorId) {
    if (const Ref<ColorPalette> palette = Screen()->Palette())
        palette->SelectItem(palette->GetItem(colorId), false);
    else
        _initialColorId = colorId;
}

// Ignored without a screen, a palette or an item for the colour.
void CoreGameplayController::ScrollToColor(int colorId) {
    const Ref<ColorPalette> palette = Screen() ? Screen()->Palette() : nullptr;
    if (const Ref<ColorItem> item = palette ? palette->GetItem(colorId) : nullptr)
        palette->ScrollItemProperty->SetValue(item->SceneObject());
}

// The palette keeps its own amounts per colour, so it has to be reset together with the surface.
void CoreGameplayController::ResetAllPaintedPixels() {
    PixelImageView()->Unpaint();
    Screen()->Palette()->ResetAllColorsToMaxAmount();
    SaveChanges();
}

// The search looks at the Tool member of each entry and gives the first of the type, or null.
template <class T>
Ref<T> CoreGameplayController::TryGetTool() const {
    const auto found = std::ranges::find_if(_level.Tools, &Ref<ITool>::Is<T>, &BoosterToolFactory::CreatedTool::Tool);
    return found == _level.Tools.end() ? nullptr : found->Tool.template As<T>();
}

Ref<PixelBrushTool> CoreGameplayController::GetBrushTool() const {
    return TryGetTool<PixelBrushTool>();
}

void CoreGameplayController::SetSearchToolNextPixelId(int id) {
    if (const Ref<PixelSearchTool> search = TryGetTool<PixelSearchTool>())
        search->SetNextPixelId(id);
}

// Runs only for a level in which OpenLevel found a brush, so the tool is not checked here.
void CoreGameplayController::UpdateBrushLock() {
    Screen()->BlockBoosterClicksProperty->SetValue(GetBrushTool()->IsActive());
}

// The type is also added to the level's data, from which OpenLevel creates the buffs again when
// the picture is next opened. A level that is still opening is not active yet and gets nothing.
void CoreGameplayController::Buff(PaintingBuffType buffType) {
    if (!_isActive || std::ranges::count(_buffs, buffType, &IPaintingBuff::Type) > 0)
        return;
    _buffs.push_back(_buffFactory->Create(buffType, true));
    _coloring->Buffs().Add(buffType);
    ApplyBuff(_buffs.back());
}

// Each tool and feature decides for itself whether the buff concerns it. A tool may come without
// an item, and an item shows the buff only if its tool took it.
void CoreGameplayController::ApplyBuff(const Ref<IPaintingBuff>& buff) {
    for (const auto& [tool, item] : _level.Tools) {
        if (!tool->CanHandleBuff(*buff))
            continue;
        tool->Buff(buff);
        if (item)
            item->SetBuff(buff);
    }
    for (const Ref<ImagePaintFeature>& feature : _level.Features) {
        if (feature->CanHandleBuff(*buff))
            feature->Buff(buff);
    }
}

// The strongest enabled tool wins, with the point tool left out: effects of 0.3 and 0.8 give 0.8.
// With none the power is 0 and the effect is hidden.
void CoreGameplayController::UpdateScreenEffect() {
    float power = 0;
    for (const auto& [tool, item] : _level.Tools) {
        if (tool->IsEnabled() && !tool.Is<PixelPointTool>())
            power = std::max(power, tool->ScreenEffect->GetValue());
    }
    Screen()->BoosterEffectPowerProperty->SetValue(power);
    Screen()->ShowBoosterEffectProperty->SetValue(power > 0);
}

/// The palette has moved on to another colour, with which the rest of a finger's stroke would only make mistakes.
void CoreGameplayController::OnColorUsedUp() {
    // A selected brush is the exception: its stroke goes on in the Dragging mode.
    const Ref<BoosterItem> booster = Toolbar()->SelectedBooster();
    if (PixelImageController()->PaintMode() == PaintMode::Dragging && !(booster && booster->Type == BoosterType::Brush))
        PixelImageController()->SetPaintMode(PaintMode::Pending);
}

// After a failure a request to resume still pauses, so closing a pause window behind the retry
// offer does not set the mechanics going. ContinueOnRetry clears HasFailed before it resumes them.
void CoreGameplayController::PauseMechanics(bool isPaused) {
    for (const Ref<ICoreMechanic>& mechanic : _level.Mechanics)
        mechanic->SetPaused(isPaused || _level.HasFailed);
}

// StopPainting can come here without a screen, hence the check.
void CoreGameplayController::ResetMechanics() {
    if (Screen())
        Screen()->HeatProgress()->SetIsVisible(false);
    for (const Ref<ICoreMechanic>& mechanic : _level.Mechanics)
        mechanic->Reset();
}

// ContinueOnRetry undoes both steps, so a change here needs its counterpart there.
void CoreGameplayController::LockInput() {
    PixelImageController()->SetLocked(true);
    PixelImageController()->SetPaintMode(PaintMode::None);
}

Task<> CoreGameplayController::Autosave(CancellationToken stop) {
    // Read once per level, so a changed setting takes effect with the next one.
    const float period = std::max(_gameDef->Common->CoreAutosavePeriodSeconds.Get(), ShortestAutosavePeriod);
    while (true) {
        // The wait comes first, so the first save is one period after opening. The loop has no
        // exit of its own and relies on the token.
        co_await DelayRealtime(period, stop);
        Log::Guard([this] { SaveChanges(); });
    }
}

// Writes only when the picture differs from the last one written. _isActive is tested first
// because there may be no image view without a level.
void CoreGameplayController::SaveChanges() {
    if (_isActive && !_level.IsOver && PixelImageView()->CheckStateChanged(_level.SavedStateHash))
        SaveColoringProgress();
}

/// Unconditionally: a charge that starts changes the tools' data before it changes any cell.
void CoreGameplayController::SaveBoosterUse() {
    if (_isActive && !_level.IsOver)
        SaveColoringProgress();
}

// Copies the surface into the level's data and writes that to disk. It checks neither IsOver nor
// HasFailed, which lets the finish and the failure save after they have set their flags; other
// callers have to test first.
void CoreGameplayController::SaveColoringProgress() {
    const TansyBrook::PixelImageView& image = *PixelImageView();
    _coloring->SetDrawingTexture(image.DrawingTexture());
    _coloring->Pixels = image.SavePixels();
    _coloring->LastUpdateTime = DateTimeUtility::GetUnixLocalTimestamp();
    _coloring->Progress = image.ColoringProgress();
    // After a write that failed the changes are still unsaved, and the next period tries again.
    if (_coloring->SaveToDisk())
        _level.SavedStateHash = image.StateHash();
}

// A picture that opens complete will paint no cell, so nothing else would call CheckAndTryFinish;
// it skips the flight and is checked after a short delay. An undisturbed flight leads to the same
// check, which does nothing while cells are left. If the player took over, painting itself brings
// the check.
Task<> CoreGameplayController::DoInitialFocusAsync(float delaySeconds) {
    const CancellationToken token = _initialFocusing.Token();
    // The delay is not cut short by a cancellation, which is noticed only after it.
    if (delaySeconds > 0 && !token.IsCancelled())
        co_await DelayRealtime(delaySeconds);
    if (!token.IsCancelled() && (PixelImageView()->IsFinished() || co_await FlyToFirstCell(token)))
        CheckAndTryFinishAfter(LateFinishDelay, _level.Lifetime.Token());
}

/// False when the player took over.
Task<bool> CoreGameplayController::FlyToFirstCell(CancellationToken token) {
    const Ref<IImagePlacement> placement = Screen()->Placement();
    // The search starts from the middle: a picture of 100 by 60 gives (50, 30). If no cell of the
    // selected colour is found, the camera flies to the middle itself.
    const Vector2Int center = PixelImageView()->Size() / 2;
    const Vector2Int target =
        placement->TryFindNearestPixelPosition(center, Screen()->Palette()->SelectedItem()->Id()).value_or(center);
    const float distance = New<RemoteFloatDef>("CoreInitialDistance", 7.0f)->Get();

    // Linked one way: cancelling the initial focus also stops the flight, while a touch stops this
    // flight without cancelling the outer source.
    const CancellationSource interruption = CancellationSource::Linked({token});
    const Task<> flight = placement->FocusAsync(
        target, distance, interruption.Token(),
        CoreCameraTweenOptions{.MoveEase = Ease::InOutSine, .ScaleEase = Ease::InOutSine, .Duration = 2});
    // Input is polled each frame, so that a touch or a turn of the wheel takes the camera over at
    // once.
    while (!flight.IsCompleted()) {
        if (Input::TouchCount() > 0 || Input::Wheel().y != 0) {
            interruption.Cancel();
            co_return false;
        }
        co_await NextFrame();
    }
    co_return true;
}

// The token is the level's own, so that the delayed check does not carry over into the next level.
Task<> CoreGameplayController::CheckAndTryFinishAfter(float delaySeconds, CancellationToken token) {
    co_await DelayRealtime(delaySeconds, token);
    CheckAndTryFinish();
}

// FinishFeatures goes along as a callback, so the command chooses the moment at which the features
// wind up. The placement has to be a PixelImagePlacement, because the background is taken from it.
template <class Command>
void CoreGameplayController::SendFinish() {
    const Ref<IImagePlacement> placement = Screen()->Placement();
    _commands->Execute<Command>(_level.Recorder, _level.Def->SkipScreens, _coloring->Def,
                                Callback<Task<>()>(this, &CoreGameplayController::FinishFeatures), placement,
                                placement.As<PixelImagePlacement>()->Background());
}

// Reached after each painted fragment, after the initial focus and after a retry, so most calls
// end at the first test. A picture completed during a failure is held back by HasFailed until
// ContinueOnRetry calls again.
void CoreGameplayController::CheckAndTryFinish() {
    if (!_isActive || _level.IsOver || _level.HasFailed || !PixelImageView()->IsFinished())
        return;
    // Set before anything else, so that a call caused by the steps below cannot finish the picture
    // twice.
    _level.IsOver = true;
    _streaks->AddWin();
    Toolbar()->SelectBooster(nullptr);
    // Unconditionally: this runs inside Paint, before the surface has counted the change.
    SaveColoringProgress();
    Screen()->Placement()->Finish();
    LockInput();
    PixelImageController()->SetAvailablePaintModes(PaintMode::None);
    _globalEvents->RaiseEvent(GlobalEventType::DrawingFinished);
    ResetMechanics();
    SendFinish<FinishGameSuccessCommand>();
}

// All features start before any is awaited, so the wait is as long as the slowest: 1 s and 2 s
// take 2 s, not 3.
Task<> CoreGameplayController::FinishFeatures() {
    std::vector<Task<>> finishing;
    finishing.reserve(_level.Features.size());
    for (const Ref<ImagePaintFeature>& feature : _level.Features)
        finishing.push_back(feature->FinishAsync());
    return WhenAll(std::move(finishing));
}

void CoreGameplayController::OnGameFailure() {
    if (_level.IsOver)
        return;
    _streaks->AddLoose();
    PauseMechanics(true);
    // A further failure while the retry is on offer stops here, so there is only one offer at a
    // time.
    if (std::exchange(_level.HasFailed, true))
        return;
    Toolbar()->SelectBooster(nullptr);
    _coloring->SetProgressState(ProgressStateType::Failed);
    // Unconditionally, as the continue does: a meter that time alone filled has changed no cell since the last
    // autosave, and a file left at InProgress would keep the picture through a kill behind the retry window.
    SaveColoringProgress();
    LockInput();
    OfferRetry();
}

Task<> CoreGameplayController::OfferRetry() {
    // Taken before the first wait, since by the end of it _level may be empty or hold another
    // level.
    const CancellationToken closed = _level.Lifetime.Token();
    const Ref<Window> placeholder = _windows->GetScreen<EmptyDummyWindow>();
    co_await placeholder->CreateAndActivateAsync();
    GameRetryResult result = GameRetryResult::Unknown;
    if (!closed.IsCancelled())
        result = co_await _levelFlow->OfferRetry(_coloring);
    // Comes before the check, so that the placeholder also goes when the level was closed
    // meanwhile.
    placeholder->Destroy();
    if (closed.IsCancelled())
        co_return;

    if (result == GameRetryResult::Close) {
        co_await GiveUp();
        co_return;
    }
    // Without an answer the picture goes on too: it would otherwise stay locked, and be lost at the next start.
    ContinueOnRetry(result == GameRetryResult::Continue);
    // ContinueAds is a regular answer, though only Continue raises the retry count. Anything else
    // is logged after the game has resumed.
    if (result != GameRetryResult::Continue && result != GameRetryResult::ContinueAds)
        Log::Error(fmt::format("Unknown GameRetryResult [{}]", result == GameRetryResult::Gold ? "Gold" : "Unknown"),
                   LogMessageImportance::Low);
}

Task<> CoreGameplayController::GiveUp() {
    // Bars the autosave, which would otherwise write the cells still on the surface over the reset
    // data while the restart is on offer.
    _level.IsOver = true;
    PixelImageView()->StopUpdate();
    Screen()->Placement()->Finish();
    PixelImageController()->SetAvailablePaintModes(PaintMode::None);
    ResetMechanics();
    _coloring->RetryCount = 0;
    _coloring->Reset(true, false);

    // The offer is a wait of its own, so the level may close during it; then neither a reload nor
    // a finish may follow.
    const CancellationToken closed = _level.Lifetime.Token();
    const bool isRestarted = co_await _levelFlow->OfferRestart(_coloring, Screen()->Placement());
    if (closed.IsCancelled())
        co_return;
    if (isRestarted) {
        _coloring->SetProgressState(ProgressStateType::InProgress);
        _levelFlow->Reload(_level.Def);
    } else {
        SendFinish<FinishGameFailCommand>();
    }
}

void CoreGameplayController::ContinueOnRetry(bool increaseRetryCount) {
    // Cleared first, because the final CheckAndTryFinish returns while it is set.
    _level.HasFailed = false;
    SoundEngine::PostEvent(SoundIds::EVENTS::UI_HEAT_DECREASE, PixelImageView()->Node());
    _coloring->SetProgressState(ProgressStateType::InProgress);
    // A lesson's continues are free, so they do not raise the price of the next one.
    _coloring->RetryCount += increaseRetryCount && !(_tutorials && _tutorials->IsPlaying());
    // Zeroed before the save, so that the data written already has the emptied meter.
    _coloring->HeatProgress = 0;
    // Unconditionally, or the file would stay at Failed.
    SaveColoringProgress();
    Screen()->HeatProgress()->CoolOffOnRetry();
    // Takes back LockInput.
    PixelImageController()->SetLocked(false);
    PixelImageController()->SetPaintMode(PaintMode::Click);
    // Each mechanic first leaves its failed state and then takes on the screen's pause, which may
    // have been set behind the retry window.
    for (const Ref<ICoreMechanic>& mechanic : _level.Mechanics) {
        mechanic->ContinueAfterFailure();
        mechanic->SetPaused(Screen()->Paused());
    }
    // A rocket may have painted the last cell behind the retry window.
    CheckAndTryFinish();
}

} // namespace TansyBrook
