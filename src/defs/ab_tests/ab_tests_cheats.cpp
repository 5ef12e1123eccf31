/*
 * Builds the cheat commands that move the player between A/B groups. AddAbTestsCheats takes the
 * groups from the definitions, Setup compares the command's index with the stored one, and Execute
 * stores the index and leaves the rest to the controller.
 */
#include "defs/ab_tests/ab_tests_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "defs/ab_tests/ab_tests_controller.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/ab_tests/ab_tests_def.h"
#include "defs/game_def.h"

namespace TansyBrook {

namespace {

constexpr const char* NoBreakSpace = "\u00A0";

} // namespace

void AddAbTestsCheats(CheatList& list) {
    const Ref<GameDef> gameDef = list.Maker()->Resolve<GameDef>();
    if (!gameDef->AbTests)
        return;
    for (const Ref<AbTestDef>& test : gameDef->AbTests->AbTests) {
        for (int index = 0; index < static_cast<int>(test->Groups.size()); ++index)
            list.Add<ChangeAbGroupCheat>(CheatSlot::AbGroups, test->Id, index, test->Groups[index]->Name);
    }
}

void ChangeAbGroupCheat::Setup() {
    _isActive = _data->GetGroupIdx(_testId) == _groupIndex;
}

std::string ChangeAbGroupCheat::Name() const {
    return _testId + NoBreakSpace + "\u2013" + NoBreakSpace + _groupName + NoBreakSpace + (_isActive ? "\u2713" : "");
}

void ChangeAbGroupCheat::Execute() {
    CheatMenu::Close();
    _data->SetGroupIdx(_testId, _groupIndex);
    // Update passes over tests listed as activated, so the set must be emptied first; the group
    // names are cleared with it and filled again.
    _data->ActivatedAbTests.clear();
    _data->ClearActivatedABGroups();
    _controller->Update();
}

} // namespace TansyBrook
