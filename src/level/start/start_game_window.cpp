/*
 * Shows a picture before it is painted and lets the player start it, swap it or spin for a buff.
 * The bound properties are filled from the current level by UpdateLevel, and each swap goes
 * through ChangeLevel, which keeps the window, the game mode and the properties in step. A single
 * busy flag covers start, swaps and wheel, so that no two of them overlap and the window is not
 * closed by its button in between. What happens after a confirmed start is left to the derived
 * windows, which raise the play callback and destroy themselves.
 */
#include "level/start/start_game_window.h"

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/formats/dynamic_texture.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "defs/gameplay_energy/gameplay_energy_def.h"
#include "defs/painting/core_background_def.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "level/core_gameplay_loader.h"
#include "level/gameplay_energy/gameplay_energy_controller.h"
#include "level/level_commands.h"
#include "level/start/fortune_wheel_entry.h"
#include "level/start/payment.h"
#include "level/start/picture_changed_event.h"
#include "main_screen/resource_bar_component.h"
#include "model/gameplay_energy/gameplay_energy_data.h"
#include "model/level/game_mode.h"
#include "model/painting/core_backgrounds_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "monetisation/ads/ads_controller.h"
#include "painting/view/image_placement.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// The moment of the change animation at which the picture is edge-on.
constexpr double PictureSwapDelay = 0.15;
// Time for the hiding animation to play before the start command runs.
constexpr double StartDelay = 0.3;
// The longest the window waits for the curtain after the command: together with StartDelay it is
// gone about 1.3 seconds after the start began.
constexpr double CloseDelay = 1;
/// The wheel of the start window; the second serves while the first is not offered.
const std::vector<std::string> RouletteIds = {"Paintings_WheelOfFortune", "Paintings_WheelOfFortune_Tutorial"};

} // namespace

DESCRIBE(StartGameBaseWindow, Window) {
    PROPERTY(Name);
    PROPERTY(ResourceBarVariableContext);
    PROPERTY(OriginalTextureProperty);
    PROPERTY(DrawingTextureProperty);
    PROPERTY(ProgressProperty);
    PROPERTY(StarsAmountProperty);
    PROPERTY(SizeTagProperty);
    PROPERTY(IsNewProperty);
    PROPERTY(IsPremiumProperty);
    PROPERTY(GameWillStartProperty);
    PROPERTY(IsGoldRollLevelActiveProperty);
    PROPERTY(IsAdRollLevelActiveProperty);
    PROPERTY(IsRollLevelActiveProperty);
    PROPERTY(RollGoldCostProperty);
    PROPERTY(CanAffordRollProperty);
    PROPERTY(IsBuffActiveProperty);
    PROPERTY(IsFortuneWheelActiveProperty);
    PROPERTY(IsBoosterLabelVisiableProperty);
    PROPERTY(PaintingBuffProperty);
    PROPERTY(TitleAmountProperty);
    PROPERTY(SecondaryZoneShowingAnimation);
    PROPERTY(SecondaryZoneHidingAnimation);
    PROPERTY(ChangePictureAnimation);
    COMPUTED("GameplayEnergyAvailable", AbTestsData::ENERGY());
    COMPUTED("PaintStartPrice", self._gameDef->GameplayEnergy->PaintStartPrice.Get());
    COMPUTED("RollPrice", self._gameDef->GameplayEnergy->RollPrice.Get());
    COMMAND(OnStartButtonClick);
    COMMAND(OnRouletteClick);
    COMMAND(OnRollPaintButtonClick);
    COMMAND(OnChangePaintButtonClick);
    COMMAND(OnCloseButtonClick);
}

StartGameBaseWindow::StartGameBaseWindow(std::string templatePath, Ref<IGameMode> gameMode, Ref<LevelData> level)
    : Window(std::move(templatePath), true), _gameMode(std::move(gameMode)), _level(std::move(level)) {}

// UpdateLevel has to run before the ad check, which reads the property and the roll offer that it
// sets.
void StartGameBaseWindow::Setup() {
    Window::Setup();
    Name = _gameMode->GetName();
    UpdateLevel();
    // The property is true only if a roll offer exists, so the dereference below holds.
    if (IsAdRollLevelActiveProperty->GetValue())
        _ads->SendIncreasedAdPlacementView(_rollLevel->AdPlacementId);
    ResourceBarVariableContext->SetValue(_container->Create<ResourceBarComponent>());
}

void StartGameBaseWindow::Dispose() {
    Window::Dispose();
    OnPlayCallback.Clear();
    OnCancelCallback.Clear();
    OnRouletteStartCallback.Clear();
    OnRouletteFinishCallback.Clear();
    // The bar is made in Setup and belongs to this window; the context is emptied afterwards so
    // that nothing stays bound to a disposed bar.
    if (const Ref<ResourceBarComponent> bar = ResourceBarVariableContext->Value())
        bar->Dispose();
    ResourceBarVariableContext->SetValue(nullptr);
}

// Returns the window so that subscriptions can be chained; Dispose drops them all.
StartGameBaseWindow& StartGameBaseWindow::WhenPlayed(Callback<void()> action) {
    OnPlayCallback.Subscribe(this, std::move(action));
    return *this;
}

StartGameBaseWindow& StartGameBaseWindow::WhenCancelled(Callback<void()> action) {
    OnCancelCallback.Subscribe(this, std::move(action));
    return *this;
}

StartGameBaseWindow& StartGameBaseWindow::WhenRouletteStart(Callback<void()> action) {
    OnRouletteStartCallback.Subscribe(this, std::move(action));
    return *this;
}

StartGameBaseWindow& StartGameBaseWindow::WhenRouletteFinish(Callback<void()> action) {
    OnRouletteFinishCallback.Subscribe(this, std::move(action));
    return *this;
}

Task<> StartGameBaseWindow::OnCreateAsync() {
    _funnels->SendOnboarding(FunnelShortcuts::Onboarding::TutorialPictureWindowStart,
                             FunnelShortcuts::OnboardingTimer::TutorialPictureWindowStart_2, {}, _level->Def->Id);
    // The painting screen comes next, in front of its backdrop, whose textures are decoded meanwhile.
    if (const Ref<CoreBackgroundDef> background = _backgrounds->GetCurrentBackground())
        if (const Ref<Template> backdrop = Assets::Current().TryLoad<Template>(background->PrefabPath))
            PrefetchSprites(backdrop->Root());
    return {};
}

// Activation restarts the swap count and works out the buff or wheel offer afresh, which also
// covers the return from the wheel, where the picture may have gained a buff.
void StartGameBaseWindow::OnActiveChanged(bool isActive) {
    if (isActive) {
        _rollCount = 1;
        UpdateSecondaryZoneState();
    }
    (isActive ? SecondaryZoneShowingAnimation : SecondaryZoneHidingAnimation)->Animate();
}

// The game mode must follow the window, because the start command is given the mode and not the
// level; otherwise the old picture would be started.
void StartGameBaseWindow::ChangeLevel(const Ref<LevelData>& level) {
    _level = level;
    _gameMode->ChangeLevel(level);
    UpdateLevel();
}

void StartGameBaseWindow::UpdateLevel() {
    ProgressProperty->SetValue(_level->ProgressPercents());
    IsNewProperty->SetValue(_level->ProgressState == ProgressStateType::New);
    IsPremiumProperty->SetValue(_level->IsPremium);
    OriginalTextureProperty->SetValue(_level->Texture());
    DrawingTextureProperty->SetValue(_level->DrawingTexture());
    const Ref<RewardDef> stars = FindResourceReward(RewardDefUtils::Unpack(_level->Def->Reward), ResourceType::Star);
    StarsAmountProperty->SetValue(stars ? stars->Amount() : 0);
    const Ref<LevelsSizesDef> size = _collections->GetLevelSizeDef(_level);
    SizeTagProperty->SetValue(size ? size->SizeTag : "");

    // Looked up anew for each picture, so the offer always starts from the one shown.
    _rollLevel = _collections->FindRollLevel(_level);
    IsGoldRollLevelActiveProperty->SetValue(_rollLevel && _rollLevel->RollForGold());
    // An ad roll whose ad is not available leaves both flags false, and the roll is then not shown
    // as active although _rollLevel is set.
    IsAdRollLevelActiveProperty->SetValue(_rollLevel && _rollLevel->RollForAd() &&
                                          _ads->IsAdAvailable(_rollLevel->AdPlacementId, false));
    IsRollLevelActiveProperty->SetValue(IsGoldRollLevelActiveProperty->GetValue() ||
                                        IsAdRollLevelActiveProperty->GetValue());
    // Without an offer the cost is 0.
    RollGoldCostProperty->SetValue(_rollLevel ? _rollLevel->GoldCost : 0);
    CanAffordRollProperty->SetValue(_resources->Gold()->HasEnough(RollGoldCostProperty->GetValue()));
}

// The animations are reset before OnActiveChanged triggers one of them.
void StartGameBaseWindow::UpdateSecondaryZoneState() {
    SecondaryZoneShowingAnimation->Reset();
    SecondaryZoneHidingAnimation->Reset();
    if (_level->Buffs().Count() > 0)
        ShowBuff();
    _rouletteId = _fortuneWheel->FindRoulette(RouletteIds);
    // A picture carries one offer at a time: an active buff hides the wheel. ShowBuff therefore
    // has to come first, since it sets the property read here.
    IsFortuneWheelActiveProperty->SetValue(!IsBuffActiveProperty->GetValue() && !_rouletteId.empty() &&
                                           _fortuneWheel->IsAdAvailable(_rouletteId));
}

// Needs at least one buff on the level, and shows only the first. A type without a definition
// falls back to a default one, and a buff of type Unknown is not shown as active.
void StartGameBaseWindow::ShowBuff() {
    const auto found = std::ranges::find(_gameDef->PaintingBuffs, _level->Buffs().Items()[0], &PaintingBuffDef::Type);
    const PaintingBuffDef buff = found != _gameDef->PaintingBuffs.end() ? *found : PaintingBuffDef();
    const int amount = _level->BuffAmounts().Count() > 0 ? _level->BuffAmounts().Items()[0] : 0;
    PaintingBuffProperty->SetValue(buff);
    // An amount of 3 gives " x3"; 1 or 0 gives no suffix.
    TitleAmountProperty->SetValue(amount > 1 ? fmt::format(" x{}", amount) : "");
    IsBuffActiveProperty->SetValue(buff.Type != PaintingBuffType::Unknown);
    IsBoosterLabelVisiableProperty->SetValue(buff.Type == PaintingBuffType::BrushBooster ||
                                             buff.Type == PaintingBuffType::SearchBooster);
}

Task<> StartGameBaseWindow::OnStartButtonClick() {
    if (_isBusy || IsDestroyed())
        co_return;
    // Set before the first suspension, so a second tap during the payment returns at the check
    // above.
    _isBusy = true;
    if (AbTestsData::ENERGY()) {
        // The answer doubles as the lock: a refused payment gives false and frees the window for
        // another try, a paid one gives true and keeps it locked for good.
        _isBusy =
            co_await PayAtButton(_container, ResourceType::GameplayEnergy, _gameDef->GameplayEnergy->PaintStartPrice,
                                 "StartGameWindow/StartButton", ResourceChangeReasons::ChangePicture);
        if (!_isBusy)
            co_return;
        TakeRolledPicture();
    }
    // Sent after a rolled picture has been taken and before the start, and only when the payment
    // went through or none was needed.
    _funnels->SendOnboarding(FunnelShortcuts::Onboarding::TutorialPictureWindowEnd,
                             FunnelShortcuts::OnboardingTimer::TutorialPictureWindowEnd_2, {}, _level->Def->Id);
    co_await OnStartGame();
}

Task<> StartGameBaseWindow::OnRouletteClick() {
    // The empty id is tested first, so a click without a roulette never takes the lock. The
    // exchange tests and sets the flag in one step.
    if (_rouletteId.empty() || std::exchange(_isBusy, true))
        co_return;
    const Finally done([this] { _isBusy = false; });
    try {
        OnRouletteStartCallback.Raise();
        co_await SetActiveAsync(false);
        co_await _fortuneWheel->Show(_rouletteId, _level);
        // The window may have been destroyed while the wheel was open, and must not be shown again
        // then.
        if (!IsDestroyed())
            co_await SetActiveAsync(true);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Also after a failure, since whoever waits through the wheel would otherwise wait for good.
    OnRouletteFinishCallback.Raise();
}

Task<> StartGameBaseWindow::OnRollPaintButtonClick() {
    if (std::exchange(_isBusy, true))
        co_return;
    // Made only after the lock is taken; a click turned away above must not release the lock of
    // the one in progress.
    const Finally done([this] { _isBusy = false; });
    if (!co_await PayForChange(ResourceType::GameplayEnergy, _gameDef->GameplayEnergy->RollPrice,
                               "StartGameWindow/RollPaintButton"))
        co_return;
    if (const LevelList picks = _collections->GetNextRandomLevels(1); !picks.empty()) {
        // Marks the picture as rolled, which TakeRolledPicture later recognises by this index.
        _gameplayEnergy->CurrentLevelIdx = picks.front()->Idx;
        ChangeLevel(picks.front());
    }
}

/// Only an album keeps a picture's progress and completes it.
void StartGameBaseWindow::TakeRolledPicture() {
    // A picture that did not come from the energy roll has another index and is left as it is.
    if (_level->Idx != _gameplayEnergy->CurrentLevelIdx)
        return;
    _gameplayEnergyController->ResetCurrentLevel();
    _collections->Add({_level}, nullptr, {ResourceChangeReasons::ChangePicture, ResourceChangeReasons::ChangePicture});
}

Task<> StartGameBaseWindow::OnChangePaintButtonClick() {
    if (!_rollLevel || std::exchange(_isBusy, true))
        co_return;
    const Finally done([this] { _isBusy = false; });
    // A copy, because ChangeLevel below takes its argument by reference and replaces _rollLevel
    // while it runs; a reference into the member would change under it. It also keeps the offer
    // fixed while the ad or the payment is awaited.
    const RollLevelData roll = *_rollLevel;
    if (!co_await (roll.RollForAd() ? WatchAdForChange(roll.AdPlacementId)
                                    : PayForChange(ResourceType::Gold, roll.GoldCost, "StartGame/ChangePictureButton")))
        co_return;
    // The swap is recorded and saved before the event and the display, so what the player paid for
    // is kept even if the game ends right after.
    _collections->RollLevel(roll);
    _state->Save(true);
    // The count goes up after it is read, and only for swaps that were carried out.
    _analytics->SendEvent<PictureChangedEvent>(*roll.FromLevel, *roll.ToLevel, _rollCount++, roll.RollForAd());
    ChangeLevel(roll.ToLevel);
}

// The turn starts only after the payment, so a refusal leaves the picture still.
Task<bool> StartGameBaseWindow::PayForChange(ResourceType type, int price, std::string button) {
    if (!co_await PayAtButton(_container, type, price, button, ResourceChangeReasons::ChangePicture))
        co_return false;
    co_await TurnPictureEdgeOn();
    co_return true;
}

Task<bool> StartGameBaseWindow::WatchAdForChange(std::string placementId) {
    const std::optional<AdOutcome> ad = co_await _ads->ShowAdAsync(placementId, false);
    if (!ad)
        Log::Error("Roll Level Ad " + placementId + " isn't available", LogMessageImportance::Low);
    // No outcome means that no ad was shown, which is logged; an ad that was not viewed is refused
    // silently. In both cases the picture stays.
    if (!ad || !ad->IsViewed())
        co_return false;
    co_await TurnPictureEdgeOn();
    co_return true;
}

// Ends part-way through the animation, not with it: the caller swaps the textures while the
// picture shows its edge, and the rest of the turn reveals the new one.
Task<> StartGameBaseWindow::TurnPictureEdgeOn() {
    ChangePictureAnimation->Animate();
    return Delay(PictureSwapDelay);
}

void StartGameBaseWindow::OnCloseButtonClick() {
    // Closing in the middle of a payment, an ad or a start would raise the cancel callback for
    // something already under way.
    if (_isBusy)
        return;
    OnCancelCallback.Raise();
    Destroy();
}

DESCRIBE(StartGameWindow, StartGameBaseWindow) {}

Task<> StartGameWindow::OnStartGame() {
    // Runs on each way out, so the window also leaves when the command throws or the loading never
    // ends.
    const Finally evenAfterRefusal([this] { LeaveBehindCurtain(); });
    GameWillStartProperty->SetValue(true);
    SecondaryZoneHidingAnimation->Animate();
    co_await DelayRealtime(StartDelay);
    // When the loading is quick, the curtain would otherwise lift on this window.
    _loader->OnCoreLoadingEnd.Subscribe(this, &StartGameWindow::LeaveBehindCurtain);
    _commands->Execute<StartLevelCommand>(_gameMode);
    co_await DelayRealtime(CloseDelay);
}

// Whatever lies behind (the library, its counters) stays in sight until the curtain covers it.
void StartGameWindow::LeaveBehindCurtain() {
    if (IsDestroyed())
        return;
    OnPlayCallback.Raise();
    Destroy();
}

DESCRIBE(RestartGameWindow, StartGameBaseWindow) {
    PROPERTY(ImagePlacementCamera);
    PROPERTY(EaselTransform);
}

// The placement must not be null, since it is read during construction. Only weak references to
// its camera and content root are kept, so this window does not hold the painting screen alive.
RestartGameWindow::RestartGameWindow(Ref<IGameMode> gameMode, Ref<LevelData> level,
                                     const Ref<IImagePlacement>& placement)
    : StartGameBaseWindow("UI/StartGameWindow/RestartGameWindow", std::move(gameMode), std::move(level)),
      ImagePlacementCamera(placement->Camera()),
      EaselTransform(placement->ContentRoot()) {}

} // namespace TansyBrook
