#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IGameStateController;
class ResourcesData;

/// Adds the menu's commands on gameplay energy: adding and spending it.
void AddGameplayEnergyCheats(CheatList& list);

/// Adds gameplay energy, past its capacity when asked to, and saves.
class AddGameplayEnergyCheat final : public ICheat {
public:
    explicit AddGameplayEnergyCheat(int amount, bool overCapacity = false)
        : Amount(amount), OverCapacity(overCapacity) {}
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    const int Amount;
    const bool OverCapacity;

private:
    std::vector<std::string> _tags = {"Gameplay Energy"};
    Inject<ResourcesData> _resources;
    Inject<IGameStateController> _gameState;
};

/// Spends gameplay energy, no more than there is, and saves.
class SpendGameplayEnergyCheat final : public ICheat {
public:
    explicit SpendGameplayEnergyCheat(int amount) : Amount(amount) {}
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    const int Amount;

private:
    std::vector<std::string> _tags = {"Gameplay Energy"};
    Inject<ResourcesData> _resources;
    Inject<IGameStateController> _gameState;
};

} // namespace TansyBrook
