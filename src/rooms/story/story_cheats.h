// The testers' commands of the story's lock: hold the story open, or shut, whatever the quests say.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ICheatableStoryStateController;

/// Adds the commands of this file to the menu.
void AddStoryCheats(CheatList& list);

/// Turns the override "completed" over, which locks the story as though every quest were played, and leaves the menu.
/// The name says which way the next tap turns it.
class SetStoryCompletedCheat final : public ICheat {
public:
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<ICheatableStoryStateController> _story;
    std::vector<std::string> _tags = {"META"};
};

/// Turns the override "available" over, which keeps the story open even when it is completed, and leaves the menu.
class SetStoryAvailableCheat final : public ICheat {
public:
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<ICheatableStoryStateController> _story;
    std::vector<std::string> _tags = {"META"};
};

} // namespace TansyBrook
