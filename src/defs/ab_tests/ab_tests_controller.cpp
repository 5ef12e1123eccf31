/*
 * Turns the test definitions and the player's stored assignments into changes of the game
 * definitions and texts. Update runs in a fixed order: stale assignments go, undecided tests are
 * decided, and groups not yet applied are applied. AbTestsData carries the state between these
 * steps and between calls: the index of each decided test and the ids already applied.
 */
#include "defs/ab_tests/ab_tests_controller.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/ab_tests/ab_tests_def.h"
#include "defs/ab_tests/game_def_patcher.h"
#include "defs/ab_tests/localization_patcher.h"
#include "defs/game_def.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

void AbTestsController::Update() {
    RemoveStaleAssignments();
    if (_gameDef->AbTests->AbTests.empty())
        Log::Warning("A/B Tests are null.");
    for (const Ref<AbTestDef>& test : _gameDef->AbTests->AbTests) {
        // NoGroup also counts as decided, so a player whom the chance left out is not drawn again.
        if (!_data->GetGroupIdx(test->Id) && test->IsPasses())
            Decide(*test);
    }
    ApplyAssignedGroups();
    // Removing an assignment does not refresh the switches by itself, so they are worked out here.
    _data->UpdateStaticVars();
}

void AbTestsController::RemoveStaleAssignments() {
    // All are judged before any is removed, since one test's restriction may ask about another.
    std::vector<std::string> stale;
    for (const auto& [id, index] : _data->ResolvedTests()) {
        const Ref<AbTestDef> test = _gameDef->AbTests->GetAbTestDef(id);
        // With two groups a stored index of 2 is dropped, and Update then decides the test afresh
        // if it still passes.
        if (!test || !test->IsPasses() || index < AbTestsData::NoGroup || index >= std::ssize(test->Groups))
            stale.push_back(id);
    }
    for (const std::string& id : stale)
        _data->RemoveAbTest(id);
}

void AbTestsController::Decide(const AbTestDef& test) {
    if (!_random.Dice(test.Chance)) {
        _data->SetGroupIdx(test.Id, AbTestsData::NoGroup);
        return;
    }
    const int index = _random.GetWeightedRandomIndex(test.Groups.size(), [&](int i) { return test.Groups[i]->Weight; });
    const std::string& name = CheckedAt(test.Groups, index)->Name;
    _data->SetGroupIdx(test.Id, index);
    _data->AddToHistory(name);
    Log::Trace(fmt::format("[AbTestsController] ABTest: {}, Group: {}", test.Id, name));
}

void AbTestsController::ApplyAssignedGroups() {
    for (const auto& [id, index] : _data->ResolvedTests()) {
        if (index == AbTestsData::NoGroup || _data->ActivatedAbTests.contains(id))
            continue;
        // RemoveStaleAssignments has dropped the ids without a definition, so the lookup yields a
        // test here.
        const Ref<AbGroupDef> group = CheckedAt(_gameDef->AbTests->GetAbTestDef(id)->Groups, index);
        Apply(*group);
        // Marked only after Apply returns: if an override throws, the test stays unmarked and the
        // next Update tries it again.
        _data->ActivatedAbTests.insert(id);
        _data->AddActivatedABGroup(group->Name);
    }
}

void AbTestsController::Apply(const AbGroupDef& group) {
    const GameDefPatcher patcher(_gameDef.Get());
    for (const auto& [path, json] : group.Overrides)
        patcher.OverrideValue(path, json);
    for (const auto& [key, replacementKey] : group.LocalizationOverrides)
        _localizationPatcher->OverrideKey(key, replacementKey);
}

} // namespace TansyBrook
