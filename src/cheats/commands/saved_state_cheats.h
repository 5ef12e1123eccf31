// The testers' commands on the saved game itself: wiping it, and putting a prepared one in its place. Both end the
// game, so that the next start reads what they left.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ICheatableGameStateController;
class IGameStateController;

/// Adds the commands of this file to the menu.
void AddSavedStateCheats(CheatList& list);

/// Deletes every stored setting and the pictures' progress files, then quits with saving off: the next start is a new
/// install's. With the flag set, that start also keeps its own progress over the save server's, once.
class ClearSavesCheat final : public ICheat {
public:
    explicit ClearSavesCheat(bool ignoreCloudSaveOnce) : _ignoreCloudSaveOnce(ignoreCloudSaveOnce) {}

    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    /// Deletes the progress files ("image_*.txt") of the data folder, and says so for each; gives how many went.
    static int DeleteProgressFiles(const std::filesystem::path& folder);

private:
    Inject<IGameStateController> _gameState;
    bool _ignoreCloudSaveOnce;
    std::vector<std::string> _tags = {"FAVORITES", "DEV"};
};

/// Stores a prepared saved game of the built-in content as the local one and quits with saving off; the next start
/// restores it. Shown locked while the content has no such state; a tap then stores nothing and quits all the same, so
/// that the next start finds the local state as it was.
class LoadStateCheat final : public ICheat {
public:
    LoadStateCheat(std::string name, std::string statePath)
        : _name(std::move(name)), _statePath(std::move(statePath)) {}

    std::string Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<ICheatableGameStateController> _gameState;
    std::string _name;
    std::string _statePath;
    std::vector<std::string> _tags = {"STATE"};
};

} // namespace TansyBrook
