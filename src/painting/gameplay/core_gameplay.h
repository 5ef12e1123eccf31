#pragma once

#include <vector>

#include "defs/painting/painting_buff_type.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class IHeatProgressController;
class IPaintingBuff;
class ITargetRocketBoostersController;
class LevelData;
class PixelBrushTool;
class PixelImageController;
class PixelImageView;
class RewardDef;
class Toolbar;
struct RuntimeCoreDef;

/// Runs the painting of one level after another (docs/painting.md). For each: InitializeAsync, DoInitialFocusAsync,
/// SetUIVisible, the painting, StopPainting and DisposeAsync.
class ICoreGameplayController : public virtual Object {
public:
    /// From the end of InitializeAsync to the end of DisposeAsync.
    virtual bool IsActive() const = 0;
    virtual Ref<LevelData> Coloring() const = 0;
    virtual const std::vector<Ref<IPaintingBuff>>& Buffs() const = 0;
    // None while no level runs.
    virtual Ref<TansyBrook::Toolbar> Toolbar() const = 0;
    virtual Ref<TansyBrook::PixelImageController> PixelImageController() const = 0;
    virtual Ref<TansyBrook::PixelImageView> PixelImageView() const = 0;
    virtual Ref<IHeatProgressController> HeatProgressController() const = 0;
    virtual Ref<ITargetRocketBoostersController> TargetRocketBoostersController() const = 0;

    /// Fails while a level is active. After any other failure nothing of the level is left.
    virtual Task<> InitializeAsync(Ref<LevelData> coloring, Ref<RuntimeCoreDef> runtimeCoreDef) = 0;
    /// Flies the camera to a cell of the selected colour, unless a touch interrupts it.
    virtual Task<> DoInitialFocusAsync(float delaySeconds) = 0;
    virtual void DisableInitialFocus() = 0;
    virtual Task<> SetUIVisible(bool isVisible) = 0;
    virtual void SetPaused(bool isPaused) = 0;
    /// Stops the mechanics and saves the progress.
    virtual void StopPainting() = 0;
    /// Lets each mechanic in turn change the list.
    virtual void ModifyBaseGameRewards(std::vector<Ref<RewardDef>>& baseRewards) = 0;
    /// Closes the level without saving it.
    virtual Task<> DisposeAsync() = 0;

    // For tutorials.
    virtual void SelectColor(int colorId) = 0;
    virtual void ScrollToColor(int colorId) = 0;
    virtual void ResetAllPaintedPixels() = 0;
    /// None in a level without the brush.
    virtual Ref<PixelBrushTool> GetBrushTool() const = 0;
    virtual void SetSearchToolNextPixelId(int id) = 0;

    Event<Ref<LevelData>> OnInitialized;
};

class ICheatableCoreGameplayController : public virtual Object {
public:
    /// Gives the running level's picture a buff, unless it has one of that type.
    virtual void Buff(PaintingBuffType buffType) = 0;
};

} // namespace TansyBrook
