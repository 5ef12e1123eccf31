#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class IWindowsService;
class RewardsController;

/// Adds the subscription's commands to the menu.
void AddSubscriptionCheats(CheatList& list);

/// Gives a new album of ten small pictures made from the album template of this id. Locked while the definitions have
/// no such template, and a tap then adds nothing and leaves the menu open.
class AddDynamicCollectionCheat final : public ICheat {
public:
    explicit AddDynamicCollectionCheat(std::string collectionDefId) : _collectionDefId(std::move(collectionDefId)) {}
    std::string Name() const override { return "Add dynamic collection " + _collectionDefId; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    bool IsLocked() const override;
    void Execute() override;

private:
    std::string _collectionDefId;
    Inject<RewardsController> _rewards;
    Inject<GameDef> _gameDef;
    std::vector<std::string> _tags = {"LEVELS"};
};

class ShowSubscriptionWindowCheat final : public ICheat {
public:
    std::string Name() const override { return "Show SubscriptionWindow"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Task<> Show();

    Inject<IWindowsService> _windows;
    std::vector<std::string> _tags = {"UI"};
};

} // namespace TansyBrook
