// Commands on the player's economy: resources, energy and boosters.
#pragma once

#include <string>
#include <vector>

#include "cheats/commands/general_cheats.h"
#include "defs/records/resource_type.h"

namespace TansyBrook {

class BoostersData;
class IGameStateController;
class ResourcesData;

/// Adds the commands of this file to the menu.
void AddResourceCheats(CheatList& list);

/// Adds an amount of one resource, no more than its capacity allows, and saves.
class AddResourcesCheat final : public TaggedCheat {
public:
    AddResourcesCheat(ResourceType type, int amount) : TaggedCheat({"FAVORITES"}), _type(type), _amount(amount) {}
    std::string Name() const override;
    void Execute() override;

private:
    ResourceType _type;
    int _amount;
    Inject<ResourcesData> _resources;
    Inject<IGameStateController> _gameState;
};

/// Adds energy, past its capacity when asked to, and saves.
class AddEnergyCheat final : public TaggedCheat {
public:
    explicit AddEnergyCheat(int amount, bool overCapacity = false)
        : TaggedCheat({"FAVORITES"}), Amount(amount), OverCapacity(overCapacity) {}
    std::string Name() const override;
    void Execute() override;

    const int Amount;
    const bool OverCapacity;

private:
    Inject<ResourcesData> _resources;
    Inject<IGameStateController> _gameState;
};

/// Spends energy, no more than there is, and saves.
class SpendEnergyCheat final : public TaggedCheat {
public:
    explicit SpendEnergyCheat(int amount) : TaggedCheat({"META"}), Amount(amount) {}
    std::string Name() const override;
    void Execute() override;

    const int Amount;

private:
    Inject<ResourcesData> _resources;
    Inject<IGameStateController> _gameState;
};

/// Spends all the gold, stars, energy and dynamite; the next save stores it.
class ResetResourcesCheat final : public TaggedCheat {
public:
    ResetResourcesCheat() : TaggedCheat({"DEV"}) {}
    std::string Name() const override { return "Reset Resources"; }
    void Execute() override;

private:
    Inject<ResourcesData> _resources;
};

/// Takes every booster down to none.
class ResetBoostersCheat final : public TaggedCheat {
public:
    ResetBoostersCheat() : TaggedCheat({"DEV"}) {}
    std::string Name() const override { return "Reset Boosters"; }
    void Execute() override;

private:
    Inject<BoostersData> _boosters;
};

} // namespace TansyBrook
