/*
 * Holds the player's group indexes, the history of given groups and the names applied in this run,
 * and derives the two switches TIMER and ENERGY from the indexes. The switches live in GameLocal
 * storage, not in the object, so the static getters can read them without an instance. They are as
 * fresh as the last UpdateStaticVars, which SetGroupIdx and Restore call at their end.
 */
#include "defs/ab_tests/ab_tests_data.h"

#include <algorithm>

#include "runtime/objects/game_local.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

constexpr char TimerTest[] = "018_CoreMechanics";
constexpr char EnergyTest[] = "020_EnergyRoulette";

struct Switches {
    bool Timer = false;
    bool Energy = false;
};

// A linear search keeps the names unique and in the order of their first arrival.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::find(names, name) == names.end())
        names.push_back(name);
}

} // namespace

DESCRIBE(ResolvedTestSave) {
    FIELD(Id);
    FIELD(Idx);
}

DESCRIBE(AbTestsSave) {
    FIELD(ResolvedTest);
    FIELD(History);
}

DESCRIBE(AbTestsData) {
    PROPERTY(ABGroups);
}

bool AbTestsData::TIMER() {
    return GameLocal<Switches>().Timer;
}

bool AbTestsData::ENERGY() {
    return GameLocal<Switches>().Energy;
}

void AbTestsData::UpdateStaticVars() const {
    const bool timer = GetGroupIdx(TimerTest) == 1;
    // The timer test wins: with index 1 in both tests the result is Timer true and Energy false.
    // An undecided test compares unequal to 1 and leaves its switch off.
    GameLocal<Switches>() = {.Timer = timer, .Energy = !timer && GetGroupIdx(EnergyTest) == 1};
}

std::optional<int> AbTestsData::GetGroupIdx(const std::string& testId) const {
    const int* index = _resolvedTests.Find(testId);
    return index ? std::optional(*index) : std::nullopt;
}

void AbTestsData::SetGroupIdx(const std::string& testId, int index) {
    _resolvedTests.Set(testId, index);
    UpdateStaticVars();
}

void AbTestsData::AddToHistory(const std::string& groupName) {
    AddOnce(_history, groupName);
}

std::string AbTestsData::ABGroups() const {
    return Join(_activatedGroups, ", ");
}

void AbTestsData::AddActivatedABGroup(const std::string& groupName) {
    AddOnce(_activatedGroups, groupName);
}

AbTestsSave AbTestsData::Save() const {
    std::vector<ResolvedTestSave> tests;
    for (const auto& [id, index] : _resolvedTests)
        tests.push_back({id, index});
    return {.ResolvedTest = std::move(tests), .History = _history};
}

void AbTestsData::Restore(const AbTestsSave& save) {
    // The saved list replaces the current one as a whole; a present but empty list clears it.
    if (save.ResolvedTest) {
        _resolvedTests.Clear();
        for (const ResolvedTestSave& test : *save.ResolvedTest)
            _resolvedTests.Set(test.Id, test.Idx);
    }
    if (save.History) {
        _history.clear();
        for (const std::string& name : *save.History)
            AddToHistory(name);
    }
    UpdateStaticVars();
}

} // namespace TansyBrook
