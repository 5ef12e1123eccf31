// The testers' commands of the world: another scene in the world view, and every decoration slot in its destroyed
// look.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IAnalyticsService;
class ScenesData;
class SlotsController;
class SlotsData;
class WorldView;

/// Adds the commands of this file to the menu.
void AddWorldCheats(CheatList& list);

/// Leaves the menu and shows that scene in the world view. Shown locked while the story has no scene of that id; a tap
/// then only leaves the menu.
class LoadSceneCheat final : public ICheat {
public:
    explicit LoadSceneCheat(std::string sceneId) : _sceneId(std::move(sceneId)) {}

    std::string Name() const override { return "Load scene: " + _sceneId; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    bool IsLocked() const override;
    void Execute() override { Load(); }

private:
    Task<> Load();

    Inject<WorldView> _worldView;
    Inject<ScenesData> _scenes;
    std::string _sceneId;
    std::vector<std::string> _tags = {"DEV"};
};

/// Puts every slot into its destroyed look: the slot opens, and its destroyed item is acquired and installed, free of
/// charge and without analytics. Nothing is saved by it. Shown locked while no slot has an item of that look; a tap
/// then only opens the slots.
class SetDestroyedCheat final : public ICheat {
public:
    std::string Name() const override { return "SetDestroyed"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    bool IsLocked() const override;
    void Execute() override;

private:
    Inject<IAnalyticsService> _analytics;
    Inject<SlotsData> _slots;
    Inject<SlotsController> _slotsController;
    std::vector<std::string> _tags = {"META"};
};

} // namespace TansyBrook
