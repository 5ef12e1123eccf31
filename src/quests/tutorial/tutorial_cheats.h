#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class IMascot;
class TutorialController;

/// Adds the menu's commands on the tutorial: finishing the playing one, and starting named ones.
void AddTutorialCheats(CheatList& list);

/// Finishes the playing tutorial as if the player had done it. The mascot that it led leaves with it, bubble and all;
/// a next lesson that starts at once shows it again.
class SkipTutorialCheat final : public ICheat {
public:
    std::string Name() const override { return "Skip Tutorial"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    std::vector<std::string> _tags = {"FAVORITES"};
    Inject<TutorialController> _tutorials;
    Inject<IMascot> _mascot;
};

/// Starts a tutorial by its id, whatever its restrictions say, also one the player has finished. Shown locked while the
/// definitions have no such tutorial; a tap then only leaves the menu.
class PlayTutorialCheat final : public ICheat {
public:
    explicit PlayTutorialCheat(std::string tutorialId) : _tutorialId(std::move(tutorialId)) {}
    std::string Name() const override { return "Play Tutorial: " + _tutorialId; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    bool IsLocked() const override;
    void Execute() override;

private:
    std::string _tutorialId;
    std::vector<std::string> _tags = {"DEV"};
    Inject<TutorialController> _tutorials;
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
