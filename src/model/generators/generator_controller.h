#pragma once

#include <string>

#include "model/generators/generator_data.h"
#include "runtime/types/container.h"

namespace TansyBrook {

class GameDef;
class ITimeProvider;
class ResourceData;
class ResourcesData;
struct GeneratorDef;

/// Refills a resource by the game clock, catching up on the periods that passed while the game was closed, and ends
/// its infinite spans. It does nothing until it is run and the clock is synchronised.
class GeneratorControllerBase : public ITickable {
public:
    void Run() { _isRunning = true; }
    bool IsRunned() const { return _isRunning; }
    void Tick() override;

    /// Time spent paused is not counted, up to the defined maximum, after which the pause lifts itself.
    void Pause();
    void Unpause();
    bool IsPaused() const { return Data().PauseTime() >= 0; }

    /// Starts the running period at that time.
    void SetLastGenTime(int time);
    /// Grants what did not fit earlier; what still does not is dropped.
    void ApplyOverGenerated();
    /// The seconds until the resource holds that amount, ignoring pauses and infinite spans.
    int CalculateTimeTo(int requiredAmount) const;

    virtual const GeneratorDef& Definition() const = 0;

protected:
    virtual GeneratorData& Data() const = 0;
    virtual ResourceData& Resource() const = 0;
    /// Switches the infinite mode on or off; it ends when the span is over.
    virtual void SwitchInfinite(bool infinite) = 0;
    int Now() const;

    Inject<GameDef> _gameDef;
    Inject<ResourcesData> _resources;

private:
    void InfiniteEnergyCheckTick();
    void EnergyGenerationTick();
    /// Returns the part that did not fit.
    int Grant(int units);

    Inject<ITimeProvider> _time;
    bool _isRunning = false;
};

/// The generator of the energy that adventures cost.
class GeneratorController : public GeneratorControllerBase {
public:
    /// Extends the infinite span, or starts one now.
    void AppendInfiniteEnergyDuration(int seconds);
    const GeneratorDef& Definition() const override;

private:
    GeneratorData& Data() const override { return *_data; }
    ResourceData& Resource() const override;
    void SwitchInfinite(bool infinite) override;

    Inject<GeneratorData> _data;
};

/// The generator of the energy that pictures cost.
class GameplayEnergyGeneratorController : public GeneratorControllerBase {
public:
    /// Extends the infinite span, or starts one now. The resource follows at the next tick.
    void AppendInfiniteEnergyDuration(int seconds, std::string reason);
    /// Ends the infinite span at the next tick.
    void ResetInfiniteEnergy();
    const GeneratorDef& Definition() const override;

private:
    GeneratorData& Data() const override { return *_data; }
    ResourceData& Resource() const override;
    void SwitchInfinite(bool infinite) override;

    Inject<GameplayEnergyGeneratorData> _data;
};

} // namespace TansyBrook
