// The testers' commands of vibration: play any preset, and change how often the frequent ones may come.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IHapticsService;

/// Adds the commands of this file to the menu: one for each preset key, then the frequency limits.
void AddHapticsCheats(CheatList& list);

/// Plays one preset, as the game would; the player's switch and the frequency limit still apply. The menu stays.
class InvokeHapticsCheat final : public ICheat {
public:
    explicit InvokeHapticsCheat(std::string presetKey) : PresetKey(std::move(presetKey)) {}

    std::string Name() const override { return "Haptic '" + PresetKey + "'"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    const std::string PresetKey;

private:
    OptionalInject<IHapticsService> _haptics;
    std::vector<std::string> _tags = {"Haptics"};
};

/// Sets how many low-priority impacts a second may play, until the game ends. The menu stays.
class SetHapticsImpactFrequencyLimitCheat final : public ICheat {
public:
    explicit SetHapticsImpactFrequencyLimitCheat(int impactsPerSecond) : ImpactsPerSecond(impactsPerSecond) {}

    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    const int ImpactsPerSecond;

private:
    OptionalInject<IHapticsService> _haptics;
    std::vector<std::string> _tags = {"Haptics"};
};

} // namespace TansyBrook
