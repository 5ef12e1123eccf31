// The testers' look at the newest entry of the changelog, as an update shows it.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
struct VersionInfoDef;

/// Adds the commands of this file to the menu.
void AddChangelogCheats(CheatList& list);

/// Leaves the menu, then shows the letter and the changelog of the newest version of the definitions and grants its
/// rewards that pass their restrictions, again.
class ShowLastVersionChangelogCheat final : public ICheat {
public:
    std::string Name() const override { return "Show changelog"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    /// The entry of the highest version; the first of equals. None when there are none.
    static Ref<VersionInfoDef> Newest(const std::vector<Ref<VersionInfoDef>>& versions);

private:
    Task<> Show();

    Inject<GameDef> _gameDef;
    Inject<Container> _container;
    std::vector<std::string> _tags = {"UI"};
};

} // namespace TansyBrook
