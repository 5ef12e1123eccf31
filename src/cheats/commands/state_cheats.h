// The testers' reports on the data behind the game: the saved state as it would be written now, where each owned
// picture came from, and the content bundles that are fetched ahead.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameData;
class GameStateSerializer;
class IWindowsService;
class LevelsCollectionData;
class PreloadedBundlesData;

/// Adds the commands of this file to the menu.
void AddStateReportCheats(CheatList& list);

/// The whole saved state, freshly made from the model, as indented JSON in the message window.
class ShowGameStateCheat final : public ICheat {
public:
    std::string Name() const override { return "Show Game State"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<IWindowsService> _windows;
    Inject<GameData> _gameData;
    Inject<GameStateSerializer> _serializer;
    std::vector<std::string> _tags = {"STATE"};
};

/// A line for each owned picture: its id, a tab, and the reward context it came with ("null" for none).
class ShowLevelsReceivedContextCheat final : public ICheat {
public:
    std::string Name() const override { return "Show Levels ReceivedContext"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    std::string Report() const;

private:
    Inject<IWindowsService> _windows;
    Inject<LevelsCollectionData> _collections;
    std::vector<std::string> _tags = {"STATE"};
};

/// Every bundle of the preloading list: whether its hard restriction passes, how it is stored, what is left to
/// download and where its assets are.
class ShowBundlesDataCheat final : public ICheat {
public:
    std::string Name() const override { return "Show Bundles"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    std::string Report() const;

private:
    Inject<IWindowsService> _windows;
    Inject<PreloadedBundlesData> _bundles;
    std::vector<std::string> _tags = {"DEV"};
};

} // namespace TansyBrook
