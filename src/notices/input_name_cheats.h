// The testers' command of the name window: it opens as the story opens it, and the chosen name goes to the log.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IWindowsService;

/// Adds the command of this file to the menu.
void AddInputNameCheats(CheatList& list);

class ShowInputNameWindowCheat final : public ICheat {
public:
    std::string Name() const override { return "ShowInputNameWindow"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override { Show(); }

private:
    Task<> Show();

    Inject<IWindowsService> _windows;
    std::vector<std::string> _tags = {"UI"};
};

} // namespace TansyBrook
