#pragma once

#include <string>
#include <vector>

#include "runtime/objects/event.h"
#include "runtime/types/container.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CoreMechanicData;
class CoreMechanicsData;
class IHapticsService;
class LevelData;
class PixelScreen;
class RewardDef;
struct CoreMechanicConfigDef;

/// The controller of a mechanic: a single instance that is initialised for each level, disposed after it, and ticked
/// whether or not a level runs. Inherit it `public virtual`.
class ICoreMechanic : public virtual ITickable {
public:
    virtual std::string Id() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsPaused() const = 0;

    virtual void Initialize(const Ref<CoreMechanicData>& data, const Ref<LevelData>& levelData,
                            const Ref<PixelScreen>& screen) = 0;
    /// Stops its work for this level.
    virtual void Reset() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void ContinueAfterFailure() = 0;
    virtual void ModifyBaseGameRewards(std::vector<Ref<RewardDef>>& baseRewards) = 0;

    /// The mechanic declares the level failed.
    Event<> OnGameFailure;
};

/// Keeps the level and the pause, and leaves a mechanic its hooks. These run even when it is not available.
class CoreMechanicBase : public virtual ICoreMechanic {
public:
    std::string Id() const final;
    bool IsAvailable() const final;
    bool IsPaused() const final { return _isPaused; }

    void Initialize(const Ref<CoreMechanicData>& data, const Ref<TansyBrook::LevelData>& levelData,
                    const Ref<PixelScreen>& screen) final;
    void Reset() final;
    void SetPaused(bool paused) final;
    void ContinueAfterFailure() final { OnContinueAfterFailure(); }
    void ModifyBaseGameRewards(std::vector<Ref<RewardDef>>& baseRewards) final { OnModifyBaseGameRewards(baseRewards); }
    void Dispose() final;
    void Tick() final { OnTick(); }

protected:
    const Ref<CoreMechanicData>& Data() const { return _data; }
    const Weak<PixelScreen>& Screen() const { return _screen; }
    const Ref<TansyBrook::LevelData>& LevelData() const { return _levelData; }
    Ref<CoreMechanicConfigDef> GetBaseConfigDef() const;
    void InvokeGameFailure();
    /// Ends its subscriptions to the surface and to the touches on it.
    void StopListening();

    virtual void OnInitialize() {}
    virtual void OnReset() {}
    virtual void OnDispose() {}
    /// Before OnInitialize, and whenever another config is forced.
    virtual void OnBaseConfigDefChanged() {}
    virtual void OnModifyBaseGameRewards(std::vector<Ref<RewardDef>>&) {}
    virtual void OnContinueAfterFailure() {}
    virtual void OnSetPaused() {}
    virtual void OnTick() {}

    Inject<IHapticsService> _hapticsService;

private:
    Ref<CoreMechanicData> _data;
    Weak<PixelScreen> _screen;
    Ref<TansyBrook::LevelData> _levelData;
    bool _isPaused = false;
};

/// Finds the controller of every defined mechanic and starts it for a level.
class CoreMechanicsResolver : public virtual Object {
public:
    std::vector<Ref<ICoreMechanic>> ResolveCoreMechanics(const Ref<LevelData>& levelData,
                                                         const Ref<PixelScreen>& screen) const;

private:
    Inject<Container> _container;
    Inject<CoreMechanicsData> _data;
};

} // namespace TansyBrook
