#include "level/start/start_game_window.h"

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_def.h"
#include "core/commands/command_executor.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/game_def.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "features/gameplay_energy/gameplay_energy_def.h"
#include "level/game_mode.h"
#include "level/start/energy_payment.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "painting/surface/dynamic_texture.h"
#include "painting/view/image_placement.h"
#include "runtime/describe.h"
#include "ui/commands/level_commands.h"
#include "ui/main/resource_bar_component.h"

namespace TansyBrook {
namespace {

/// The moment of the change animation at which the picture is edge-on.
constexpr double PictureSwapDelay = 0.15;
constexpr double StartDelay = 0.3;
constexpr double CloseDelay = 1;

} // namespace

DESCRIBE(StartGameBaseWindow, Window) {
    PROPERTY(_name);
    PROPERTY(_resourceBar);
    PROPERTY(_originalTexture);
    PROPERTY(_drawingTexture);
    PROPERTY(_progress);
    PROPERTY(_starsAmount);
    PROPERTY(_sizeTag);
    PROPERTY(_isNew);
    PROPERTY(_isPremium);
    PROPERTY(_gameWillStart);
    PROPERTY(_isBuffActive);
    PROPERTY(_isBoosterLabelVisiable);
    PROPERTY(_paintingBuff);
    PROPERTY(_titleAmount);
    PROPERTY(_secondaryZoneShowingAnimation);
    PROPERTY(_secondaryZoneHidingAnimation);
    PROPERTY(_changePictureAnimation);
    COMPUTED("GameplayEnergyAvailable", AbTestsData::ENERGY());
    COMPUTED("PaintStartPrice", self._gameDef->GameplayEnergy->PaintStartPrice.Get());
    COMPUTED("RollPrice", self._gameDef->GameplayEnergy->RollPrice.Get());
    COMMAND(OnStartButtonClick);
    COMMAND(OnRollPaintButtonClick);
    COMMAND(OnCloseButtonClick);
}

StartGameBaseWindow::StartGameBaseWindow(std::string templatePath, Ref<IGameMode> gameMode, Ref<LevelData> level)
    : Window(std::move(templatePath), true), _gameMode(std::move(gameMode)), _level(std::move(level)) {}

void StartGameBaseWindow::Setup() {
    Window::Setup();
    _name = _gameMode->GetName();
    UpdateLevel();
    _resourceBar->SetValue(_container->Create<ResourceBarComponent>());
}

void StartGameBaseWindow::Dispose() {
    Window::Dispose();
    OnPlayCallback.Clear();
    OnCancelCallback.Clear();
    if (const Ref<ResourceBarComponent> bar = _resourceBar->Value())
        bar->Dispose();
    _resourceBar->SetValue(nullptr);
}

StartGameBaseWindow& StartGameBaseWindow::WhenPlayed(Callback<void()> action) {
    OnPlayCallback.Subscribe(this, std::move(action));
    return *this;
}

StartGameBaseWindow& StartGameBaseWindow::WhenCancelled(Callback<void()> action) {
    OnCancelCallback.Subscribe(this, std::move(action));
    return *this;
}

Task<> StartGameBaseWindow::OnCreateAsync() {
    _funnels->SendOnboarding(FunnelShortcuts::Onboarding::TutorialPictureWindowStart,
                             FunnelShortcuts::OnboardingTimer::TutorialPictureWindowStart_2, {}, _level->Def->Id);
    return {};
}

void StartGameBaseWindow::OnActiveChanged(bool isActive) {
    if (isActive)
        UpdateSecondaryZoneState();
    (isActive ? _secondaryZoneShowingAnimation : _secondaryZoneHidingAnimation)->Animate();
}

void StartGameBaseWindow::UpdateLevel() {
    _progress->SetValue(_level->ProgressPercents());
    _isNew->SetValue(_level->ProgressState == ProgressStateType::New);
    _isPremium->SetValue(_level->IsPremium);
    _originalTexture->SetValue(_level->Texture());
    _drawingTexture->SetValue(_level->DrawingTexture());
    const Ref<RewardDef> stars = FindResourceReward(RewardDefUtils::Unpack(_level->Def->Reward), ResourceType::Star);
    _starsAmount->SetValue(stars ? stars->Amount() : 0);
    const Ref<LevelsSizesDef> size = _collections->GetLevelSizeDef(_level);
    _sizeTag->SetValue(size ? size->SizeTag : "");
}

void StartGameBaseWindow::UpdateSecondaryZoneState() {
    _secondaryZoneShowingAnimation->Reset();
    _secondaryZoneHidingAnimation->Reset();
    if (_level->Buffs().Count() == 0)
        return;

    const auto found = std::ranges::find(_gameDef->PaintingBuffs, _level->Buffs().Items()[0], &PaintingBuffDef::Type);
    const PaintingBuffDef buff = found != _gameDef->PaintingBuffs.end() ? *found : PaintingBuffDef();
    const int amount = _level->BuffAmounts().Count() > 0 ? _level->BuffAmounts().Items()[0] : 0;
    _paintingBuff->SetValue(buff);
    _titleAmount->SetValue(amount > 1 ? fmt::format(" x{}", amount) : "");
    _isBuffActive->SetValue(buff.Type != PaintingBuffType::Unknown);
    _isBoosterLabelVisiable->SetValue(buff.Type == PaintingBuffType::BrushBooster ||
                                      buff.Type == PaintingBuffType::SearchBooster);
}

Task<> StartGameBaseWindow::OnStartButtonClick() {
    if (_isStarted || IsDestroyed())
        co_return;
    _isStarted = true;
    if (AbTestsData::ENERGY()) {
        _isStarted = co_await PayGameplayEnergy(_container, _gameDef->GameplayEnergy->PaintStartPrice,
                                                "StartGameWindow/StartButton", ResourceChangeReasons::ChangePicture);
        if (!_isStarted)
            co_return;
    }
    _funnels->SendOnboarding(FunnelShortcuts::Onboarding::TutorialPictureWindowEnd,
                             FunnelShortcuts::OnboardingTimer::TutorialPictureWindowEnd_2, {}, _level->Def->Id);
    OnPlayCallback.Raise();
    co_await OnStartGame();
}

Task<> StartGameBaseWindow::OnRollPaintButtonClick() {
    if (_isStarted ||
        !co_await PayGameplayEnergy(_container, _gameDef->GameplayEnergy->RollPrice, "StartGameWindow/RollPaintButton",
                                    ResourceChangeReasons::ChangePicture))
        co_return;
    _changePictureAnimation->Animate();
    co_await Delay(PictureSwapDelay);
    for (const Ref<LevelData>& level : _collections->GetNextRandomLevels(1)) {
        _level = level;
        // TODO(features): it becomes the CurrentLevelIdx of GameplayEnergyData.
        _gameMode->ChangeLevel(level);
        UpdateLevel();
    }
}

void StartGameBaseWindow::OnCloseButtonClick() {
    if (_isStarted)
        return;
    OnCancelCallback.Raise();
    Destroy();
}

DESCRIBE(StartGameWindow, StartGameBaseWindow) {}

Task<> StartGameWindow::OnStartGame() {
    const Finally evenAfterRefusal([this] { Destroy(); });
    _gameWillStart->SetValue(true);
    _secondaryZoneHidingAnimation->Animate();
    co_await DelayRealtime(StartDelay);
    _commands->Execute<StartLevelCommand>(_gameMode);
    co_await DelayRealtime(CloseDelay);
}

DESCRIBE(RestartGameWindow, StartGameBaseWindow) {
    PROPERTY(ImagePlacementCamera);
    PROPERTY(EaselTransform);
}

RestartGameWindow::RestartGameWindow(Ref<IGameMode> gameMode, Ref<LevelData> level,
                                     const Ref<IImagePlacement>& placement)
    : StartGameBaseWindow("UI/StartGameWindow/RestartGameWindow", std::move(gameMode), std::move(level)),
      ImagePlacementCamera(placement->Camera()),
      EaselTransform(placement->ContentRoot()) {}

} // namespace TansyBrook
