#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class GameplayEnergyData;
class GameplayEnergyGeneratorController;
class IGameStateController;
class ILocalPushService;
class ResourcesData;

/// Adds the menu's commands on gameplay energy: adding and spending it, making it infinite for a while, the picture
/// its roulette offers; and the test notifications that share its category.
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

/// A command of the gameplay energy's category.
class GameplayEnergyCheat : public ICheat {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }

private:
    std::vector<std::string> _tags = {"Gameplay Energy"};
};

/// Makes the energy infinite for this much longer.
class AddInfiniteGameplayEnergyCheat final : public GameplayEnergyCheat {
public:
    explicit AddInfiniteGameplayEnergyCheat(TimeSpan duration) : Duration(duration) {}
    std::string Name() const override;
    void Execute() override;

    TimeSpan Duration;

private:
    Inject<GameplayEnergyGeneratorController> _generator;
};

class RemoveInfiniteGameplayEnergyCheat final : public GameplayEnergyCheat {
public:
    std::string Name() const override { return "Remove Inf GE"; }
    void Execute() override;

private:
    Inject<GameplayEnergyGeneratorController> _generator;
};

/// Only shows the index of the picture the roulette offers.
class CurrentLevelCheat final : public GameplayEnergyCheat {
public:
    std::string Name() const override;
    void Execute() override {}

private:
    Inject<GameplayEnergyData> _data;
};

/// Forgets the picture the roulette offers, so that it chooses again; whether the roulette was shown stays.
class ClearCurrentLevelCheat final : public GameplayEnergyCheat {
public:
    std::string Name() const override { return "Clear Current Level"; }
    void Execute() override;

private:
    Inject<GameplayEnergyData> _data;
};

/// Schedules a numbered test notification on its channel, this many seconds of the device's clock from now. Each
/// button counts its own, from 0.
class AddNotificationCheat final : public GameplayEnergyCheat {
public:
    AddNotificationCheat(int delaySeconds, std::string channelId)
        : _delaySeconds(delaySeconds), _channelId(std::move(channelId)) {}
    std::string Name() const override { return "Add Notification"; }
    void Execute() override;

private:
    int _delaySeconds;
    std::string _channelId;
    int _counter = 0;
    Inject<ILocalPushService> _push;
};

} // namespace TansyBrook
