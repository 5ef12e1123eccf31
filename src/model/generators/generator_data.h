#pragma once

#include <optional>
#include <string>

#include "binding/context.h"
#include "binding/property.h"

namespace TansyBrook {

struct GeneratorSave {
    int LastGenTime = 0;
    int NextGenTime = 0;
    int PauseTime = 0;
    int InfiniteEnergyStartTime = 0;
    int InfiniteEnergyEndTime = 0;
    std::optional<std::string> InfiniteReason;
};

/// The timing of the energy generator, in UTC Unix seconds of the game clock.
class GeneratorData : public Context {
public:
    static constexpr int NotSet = -1;

    /// The start of the running period.
    int LastGenTime() const { return LastGenTimeProperty->GetValue(); }
    void SetLastGenTime(int time) { LastGenTimeProperty->SetValue(time); }
    int PauseTime() const { return PauseTimeProperty->GetValue(); }
    void SetPauseTime(int time) { PauseTimeProperty->SetValue(time); }
    /// The units made in this run that did not fit under the capacity; never saved.
    int OverGenerated() const { return OverGeneratedProperty->GetValue(); }
    void SetOverGenerated(int units) { OverGeneratedProperty->SetValue(units); }
    int NextGenTime() const { return NextGenTimeProperty->GetValue(); }
    void SetNextGenTime(int time) { NextGenTimeProperty->SetValue(time); }
    int InfiniteEnergyEndTime() const { return InfiniteEnergyEndTimeProperty->GetValue(); }
    void SetInfiniteEnergyEndTime(int time) { InfiniteEnergyEndTimeProperty->SetValue(time); }

    virtual GeneratorSave Save() const;
    virtual void Restore(const GeneratorSave& save);

    const Ref<Property<int>> LastGenTimeProperty = New<Property<int>>(NotSet);
    const Ref<Property<int>> PauseTimeProperty = New<Property<int>>(NotSet);
    const Ref<Property<int>> OverGeneratedProperty = New<Property<int>>();
    const Ref<Property<int>> NextGenTimeProperty = New<Property<int>>(NotSet);
    const Ref<Property<int>> InfiniteEnergyEndTimeProperty = New<Property<int>>(NotSet);
};

/// The timing of the gameplay energy generator, which also knows when and why its infinite span was last extended.
class GameplayEnergyGeneratorData : public GeneratorData {
public:
    int InfiniteEnergyStartTime() const { return InfiniteEnergyStartTimeProperty->GetValue(); }
    void SetInfiniteEnergyStartTime(int time) { InfiniteEnergyStartTimeProperty->SetValue(time); }
    std::string InfiniteReason() const { return _infiniteReason.value_or(""); }
    void SetInfiniteReason(std::string reason) { _infiniteReason = std::move(reason); }

    GeneratorSave Save() const override;
    void Restore(const GeneratorSave& save) override;

    const Ref<Property<int>> InfiniteEnergyStartTimeProperty = New<Property<int>>(NotSet);

private:
    std::optional<std::string> _infiniteReason;
};

} // namespace TansyBrook
