#pragma once

#include "binding/animated_values.h"
#include "binding/variable_context.h"
#include "catalogue/collections/levels_collection_set_data.h"
#include "defs/painting/painting_buff_def.h"
#include "defs/records/resource_type.h"
#include "ui/windows/window.h"

namespace Engine {
class Camera;
class Texture;
} // namespace Engine

namespace TansyBrook {

class CommandExecutor;
class CoreBackgroundsData;
class DynamicTexture;
class GameDef;
class GameplayEnergyController;
class GameplayEnergyData;
class IAdsController;
class ICoreGameplayLoader;
class IFunnelAnalyticsService;
class IAnalyticsService;
class IFortuneWheelEntry;
class IGameMode;
class IGameStateController;
class IImagePlacement;
class ILevelsCollectionController;
class ResourceBarComponent;
class ResourcesData;

/// Shows a picture, what it pays and the buff that it carries, before it is painted.
class StartGameBaseWindow : public Window {
    DESCRIBED(StartGameBaseWindow);

public:
    StartGameBaseWindow& WhenPlayed(Callback<void()> action);
    StartGameBaseWindow& WhenCancelled(Callback<void()> action);

    Task<> OnStartButtonClick();
    /// Swaps the picture for a random free one, for gameplay energy.
    Task<> OnRollPaintButtonClick();
    /// Swaps it for the one that its album offers, for gold or an ad.
    Task<> OnChangePaintButtonClick();
    void OnCloseButtonClick();
    /// Spins the fortune wheel for a buff on the picture; the window hides meanwhile.
    Task<> OnRouletteClick();
    StartGameBaseWindow& WhenRouletteStart(Callback<void()> action);
    StartGameBaseWindow& WhenRouletteFinish(Callback<void()> action);

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    void Dispose() override;

    Event<> OnPlayCallback;
    Event<> OnCancelCallback;
    Event<> OnRouletteStartCallback;
    Event<> OnRouletteFinishCallback;

    std::string Name;
    const Ref<VariableContext<ResourceBarComponent>> ResourceBarVariableContext =
        New<VariableContext<ResourceBarComponent>>();
    const Ref<Property<Ref<Texture>>> OriginalTextureProperty = New<Property<Ref<Texture>>>();
    const Ref<Property<Ref<DynamicTexture>>> DrawingTextureProperty = New<Property<Ref<DynamicTexture>>>();
    const Ref<Property<int>> ProgressProperty = New<Property<int>>();
    const Ref<Property<int>> StarsAmountProperty = New<Property<int>>();
    const Ref<Property<std::string>> SizeTagProperty = New<Property<std::string>>();
    const Ref<Property<bool>> IsNewProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsPremiumProperty = New<Property<bool>>();
    const Ref<Property<bool>> GameWillStartProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsGoldRollLevelActiveProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsAdRollLevelActiveProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsRollLevelActiveProperty = New<Property<bool>>();
    const Ref<Property<int>> RollGoldCostProperty = New<Property<int>>();
    const Ref<Property<bool>> CanAffordRollProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsBuffActiveProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsFortuneWheelActiveProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsBoosterLabelVisiableProperty = New<Property<bool>>();
    const Ref<Property<PaintingBuffDef>> PaintingBuffProperty = New<Property<PaintingBuffDef>>();
    const Ref<Property<std::string>> TitleAmountProperty = New<Property<std::string>>();
    const Ref<AnimationTriggerController> SecondaryZoneShowingAnimation = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> SecondaryZoneHidingAnimation = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> ChangePictureAnimation = New<AnimationTriggerController>(5.0f);

protected:
    StartGameBaseWindow(std::string templatePath, Ref<IGameMode> gameMode, Ref<LevelData> level);

    void Setup() override;
    Task<> OnCreateAsync() override;
    void OnActiveChanged(bool isActive) override;
    /// What follows a start that is confirmed and paid for; it raises the play callback.
    virtual Task<> OnStartGame() = 0;

    const Ref<IGameMode> _gameMode;

private:
    /// When it answers true, the picture is turned edge-on, ready to be swapped.
    Task<bool> PayForChange(ResourceType type, int price, std::string button);
    /// The same, for a watched ad.
    Task<bool> WatchAdForChange(std::string placementId);
    Task<> TurnPictureEdgeOn();
    void TakeRolledPicture();
    void ChangeLevel(const Ref<LevelData>& level);
    void UpdateLevel();
    void UpdateSecondaryZoneState();
    void ShowBuff();

    Inject<Container> _container;
    Inject<IAdsController> _ads;
    Inject<GameDef> _gameDef;
    Inject<ILevelsCollectionController> _collections;
    Inject<IFunnelAnalyticsService> _funnels;
    Inject<IAnalyticsService> _analytics;
    Inject<IGameStateController> _state;
    Inject<ResourcesData> _resources;
    Inject<IFortuneWheelEntry> _fortuneWheel;
    Inject<CoreBackgroundsData> _backgrounds;
    LazyInject<GameplayEnergyData> _gameplayEnergy;
    LazyInject<GameplayEnergyController> _gameplayEnergyController;
    Ref<LevelData> _level;
    std::optional<RollLevelData> _rollLevel;
    /// The roulette that the wheel button spins; empty when none is offered.
    std::string _rouletteId;
    int _rollCount = 1;
    /// From a press that starts, rolls or changes until it is done; after a start, for good.
    bool _isBusy = false;
};

/// Starts its picture.
class StartGameWindow final : public StartGameBaseWindow {
public:
    StartGameWindow(Ref<IGameMode> gameMode, Ref<LevelData> level)
        : StartGameBaseWindow("UI/StartGameWindow/StartGameWindow", std::move(gameMode), std::move(level)) {}

private:
    Task<> OnStartGame() override;
    /// Once the curtain hides the meta game, the windows that opened this one may go, and it goes too.
    void LeaveBehindCurtain();

    Inject<CommandExecutor> _commands;
    Inject<ICoreGameplayLoader> _loader;
};

/// Lies over the painting screen and only closes itself: the restart is up to its play callback.
class RestartGameWindow final : public StartGameBaseWindow {
public:
    RestartGameWindow(Ref<IGameMode> gameMode, Ref<LevelData> level, const Ref<IImagePlacement>& placement);

    const Weak<Camera> ImagePlacementCamera;
    const Weak<SceneObject> EaselTransform;

private:
    Task<> OnStartGame() override {
        OnPlayCallback.Raise();
        return DestroyAsync();
    }
};

} // namespace TansyBrook
