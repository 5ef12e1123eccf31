/*
 * Declares the controller behind both gameplay interfaces. What belongs to a single level sits in
 * the nested Level, which is replaced as a whole on opening and closing, so a field added there
 * needs no reset of its own. The members outside it outlive a level, and opening has to renew them
 * one by one. Three states follow from this: no scope, a scope without _isActive while opening,
 * and both while the level runs.
 */
#pragma once

#include "painting/gameplay/core_gameplay.h"
#include "painting/tools/booster_tool_factory.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
class GameDef;
class IAnalyticsService;
class IApplicationEventProvider;
class ICoreMechanic;
class IGlobalEventsService;
class ILevelFlow;
class ImagePaintFeature;
class IReplayRecorder;
class ITutorials;
class IWindowsService;
class PaintingBuffFactory;
class PixelScreen;
class WinLooseStreakData;

class CoreGameplayController final : public ICoreGameplayController, public ICheatableCoreGameplayController {
public:
    bool IsActive() const override { return _isActive; }
    Ref<LevelData> Coloring() const override { return _coloring; }
    const std::vector<Ref<IPaintingBuff>>& Buffs() const override { return _buffs; }
    Ref<TansyBrook::Toolbar> Toolbar() const override;
    Ref<TansyBrook::PixelImageController> PixelImageController() const override;
    Ref<TansyBrook::PixelImageView> PixelImageView() const override;
    Ref<IHeatProgressController> HeatProgressController() const override;
    Ref<ITargetRocketBoostersController> TargetRocketBoostersController() const override;
    /// None while no level runs.
    const Ref<PixelScreen>& Screen() const { return _level.Screen; }
    // Stays true after the player gives up, since only ContinueOnRetry or a new Level clears it.
    bool IsRetryingOrRestarting() const { return _level.HasFailed; }

    Task<> InitializeAsync(Ref<LevelData> coloring, Ref<RuntimeCoreDef> runtimeCoreDef) override;
    Task<> DoInitialFocusAsync(float delaySeconds) override;
    // Stops the wish to focus, not the level: the painting goes on with the camera where it is.
    void DisableInitialFocus() override { _initialFocusing.Cancel(); }
    Task<> SetUIVisible(bool isVisible) override;
    void SetPaused(bool isPaused) override;
    void StopPainting() override;
    void ModifyBaseGameRewards(std::vector<Ref<RewardDef>>& baseRewards) override;
    Task<> DisposeAsync() override;

    void SelectColor(int colorId) override;
    void ScrollToColor(int colorId) override;
    void ResetAllPaintedPixels() override;
    Ref<PixelBrushTool> GetBrushTool() const override;
    void SetSearchToolNextPixelId(int id) override;
    void Buff(PaintingBuffType buffType) override;

private:
    /// All that lasts for one level.
    struct Level {
        /// Makes the level's tools, features and recorder, whose tasks end with it.
        Weak<Container> Scope;
        Ref<RuntimeCoreDef> Def;
        Ref<PixelScreen> Screen;
        Ref<IReplayRecorder> Recorder;
        // Each tool with its toolbar item, which may be null.
        std::vector<BoosterToolFactory::CreatedTool> Tools;
        std::vector<Ref<ImagePaintFeature>> Features;
        std::vector<Ref<ICoreMechanic>> Mechanics;
        // Cancelled as the first steps of closing are taken, before the wait for the screen. The
        // autosave, the late finish and the retry offer depend on it.
        CancellationSource Lifetime;
        // The state last written with success. A failed write leaves it as it was, so the next
        // SaveChanges tries again.
        int SavedStateHash = 0;
        // From a failure until the player continues. It keeps the mechanics paused and the finish
        // from running.
        bool HasFailed = false;
        /// Finished or given up. The progress file is final then, whatever a replay does to the surface.
        bool IsOver = false;
    };

    void Setup() override;
    Task<> OpenLevel();
    void ApplyBuff(const Ref<IPaintingBuff>& buff);
    void UpdateScreenEffect();
    void UpdateBrushLock();
    // Defined in the source file, so it can be used only there, like the other private templates.
    template <class T>
    Ref<T> TryGetTool() const;
    void OnColorUsedUp();
    void PauseMechanics(bool isPaused);
    void ResetMechanics();
    void LockInput();
    template <class T>
    Ref<T> TryGetCoreMechanic() const;

    Task<> Autosave(CancellationToken stop);
    void SaveChanges();
    /// The picture with a booster's use, before the stored state holds its spending.
    void SaveBoosterUse();
    void SaveColoringProgress();

    Task<bool> FlyToFirstCell(CancellationToken token);
    Task<> CheckAndTryFinishAfter(float delaySeconds, CancellationToken token);
    // Does nothing unless the level is active and its picture complete, so it may be called at any
    // time.
    void CheckAndTryFinish();
    template <class Command>
    void SendFinish();
    Task<> FinishFeatures();

    void OnGameFailure();
    Task<> OfferRetry();
    void ContinueOnRetry(bool increaseRetryCount);
    Task<> GiveUp();

    Inject<Container> _container;
    Inject<IWindowsService> _windows;
    Inject<IGlobalEventsService> _globalEvents;
    Inject<IApplicationEventProvider> _application;
    Inject<PaintingBuffFactory> _buffFactory;
    Inject<CommandExecutor> _commands;
    LazyInject<ILevelFlow> _levelFlow;
    Inject<IAnalyticsService> _analytics;
    Inject<GameDef> _gameDef;
    Inject<WinLooseStreakData> _streaks;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;

    Level _level;
    // Stays set after closing, until the next InitializeAsync replaces it.
    Ref<LevelData> _coloring;
    // One for each type at most when added through Buff; they too remain until the next level
    // opens.
    std::vector<Ref<IPaintingBuff>> _buffs;
    // Apart from the level's lifetime, so that the camera flight can be called off while the level
    // goes on.
    CancellationSource _initialFocusing;
    // Remains -1 unless SelectColor is called before the palette exists.
    int _initialColorId = -1;
    // Set only when opening has succeeded, and cleared last in closing.
    bool _isActive = false;
};

} // namespace TansyBrook
