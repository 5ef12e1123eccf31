// The testers' command of the A/B tests: the player moves into another group of a test, and every test is applied
// anew.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AbTestsController;
class AbTestsData;

/// Adds one command for every group of every test of the definitions.
void AddAbTestsCheats(CheatList& list);

/// Puts the player into one group of a test, then resolves and applies all tests again. The group the player is in
/// when the menu opens bears a check mark. Nothing is saved by it: the group goes with the next save.
class ChangeAbGroupCheat final : public ICheat {
public:
    ChangeAbGroupCheat(std::string testId, int groupIndex, std::string groupName)
        : _testId(std::move(testId)), _groupIndex(groupIndex), _groupName(std::move(groupName)) {}

    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    void Setup() override;

    Inject<AbTestsData> _data;
    Inject<AbTestsController> _controller;
    std::string _testId;
    int _groupIndex;
    std::string _groupName;
    bool _isActive = false;
    std::vector<std::string> _tags = {"A/B Tests"};
};

} // namespace TansyBrook
