#pragma once

#include "binding/animated_values.h"
#include "binding/variable_context.h"
#include "painting/buffs/painting_buff_def.h"
#include "ui/windows/window.h"

namespace Engine {
class Camera;
class Texture;
} // namespace Engine

namespace TansyBrook {

class CommandExecutor;
class DynamicTexture;
class GameDef;
class IFunnelAnalyticsService;
class IGameMode;
class IImagePlacement;
class ILevelsCollectionController;
class LevelData;
class ResourceBarComponent;

/// Shows a picture, what it pays and the buff that it carries, before it is painted.
class StartGameBaseWindow : public Window {
    DESCRIBED(StartGameBaseWindow);

public:
    StartGameBaseWindow& WhenPlayed(Callback<void()> action);
    StartGameBaseWindow& WhenCancelled(Callback<void()> action);

    Task<> OnStartButtonClick();
    /// Swaps the picture for a random free one, for gameplay energy.
    Task<> OnRollPaintButtonClick();
    void OnCloseButtonClick();
    // TODO(catalogue): OnChangePaintButtonClick, which swaps it for the album's offer, for gold or an advert.
    // TODO(features): OnRouletteClick, with WhenRouletteStart, WhenRouletteFinish and IsFortuneWheelActive.

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    void Dispose() override;

    Event<> OnPlayCallback;
    Event<> OnCancelCallback;

protected:
    StartGameBaseWindow(std::string templatePath, Ref<IGameMode> gameMode, Ref<LevelData> level);

    void Setup() override;
    Task<> OnCreateAsync() override;
    void OnActiveChanged(bool isActive) override;
    /// What follows a start that is confirmed and paid for.
    virtual Task<> OnStartGame() = 0;

    const Ref<IGameMode> _gameMode;
    const Ref<Property<bool>> _gameWillStart = New<Property<bool>>();
    const Ref<AnimationTriggerController> _secondaryZoneHidingAnimation = New<AnimationTriggerController>(5.0f);

private:
    void UpdateLevel();
    void UpdateSecondaryZoneState();

    Inject<Container> _container;
    Inject<GameDef> _gameDef;
    Inject<ILevelsCollectionController> _collections;
    Inject<IFunnelAnalyticsService> _funnels;
    Ref<LevelData> _level;
    bool _isStarted = false;

    std::string _name;
    const Ref<VariableContext<ResourceBarComponent>> _resourceBar = New<VariableContext<ResourceBarComponent>>();
    const Ref<Property<Ref<Texture>>> _originalTexture = New<Property<Ref<Texture>>>();
    const Ref<Property<Ref<DynamicTexture>>> _drawingTexture = New<Property<Ref<DynamicTexture>>>();
    const Ref<Property<int>> _progress = New<Property<int>>();
    const Ref<Property<int>> _starsAmount = New<Property<int>>();
    const Ref<Property<std::string>> _sizeTag = New<Property<std::string>>();
    const Ref<Property<bool>> _isNew = New<Property<bool>>();
    const Ref<Property<bool>> _isPremium = New<Property<bool>>();
    const Ref<Property<bool>> _isBuffActive = New<Property<bool>>();
    const Ref<Property<bool>> _isBoosterLabelVisiable = New<Property<bool>>();
    const Ref<Property<PaintingBuffDef>> _paintingBuff = New<Property<PaintingBuffDef>>();
    const Ref<Property<std::string>> _titleAmount = New<Property<std::string>>();
    const Ref<AnimationTriggerController> _secondaryZoneShowingAnimation = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> _changePictureAnimation = New<AnimationTriggerController>(5.0f);
};

/// Starts its picture.
class StartGameWindow final : public StartGameBaseWindow {
public:
    StartGameWindow(Ref<IGameMode> gameMode, Ref<LevelData> level)
        : StartGameBaseWindow("UI/StartGameWindow/StartGameWindow", std::move(gameMode), std::move(level)) {}

private:
    Task<> OnStartGame() override;

    Inject<CommandExecutor> _commands;
};

/// Lies over the painting screen and only closes itself: the restart is up to its play callback.
class RestartGameWindow final : public StartGameBaseWindow {
public:
    RestartGameWindow(Ref<IGameMode> gameMode, Ref<LevelData> level, const Ref<IImagePlacement>& placement);

    const Weak<Camera> ImagePlacementCamera;
    const Weak<SceneObject> EaselTransform;

private:
    Task<> OnStartGame() override { return DestroyAsync(); }
};

} // namespace TansyBrook
