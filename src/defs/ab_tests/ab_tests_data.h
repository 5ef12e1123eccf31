#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/objects/object.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

struct ResolvedTestSave {
    std::string Id;
    int Idx = 0;
};

/// A member that is absent leaves what the player has.
struct AbTestsSave {
    std::optional<std::vector<ResolvedTestSave>> ResolvedTest;
    std::optional<std::vector<std::string>> History;
};

/// The A/B groups that the player is in.
class AbTestsData : public virtual Object {
public:
    /// The index of a test that was decided and left the player out.
    static constexpr int NoGroup = -1;

    /// Whether the player gets the timed onboarding.
    static bool TIMER();
    /// Whether the player gets the game with gameplay energy; never together with TIMER.
    static bool ENERGY();
    /// Works out TIMER and ENERGY anew.
    void UpdateStaticVars() const;

    /// None until the test is decided.
    std::optional<int> GetGroupIdx(const std::string& testId) const;
    void SetGroupIdx(const std::string& testId, int index);
    void RemoveAbTest(const std::string& testId) { _resolvedTests.Remove(testId); }
    /// Group indexes by test id, in the order the tests were decided.
    const OrderedMap<std::string, int>& ResolvedTests() const { return _resolvedTests; }

    /// The name of every group that the player was ever given.
    const std::vector<std::string>& History() const { return _history; }
    void AddToHistory(const std::string& groupName);

    /// The names of the groups applied in this run, joined by commas.
    std::string ABGroups() const;
    void AddActivatedABGroup(const std::string& groupName);
    void ClearActivatedABGroups() { _activatedGroups.clear(); }

    AbTestsSave Save() const;
    void Restore(const AbTestsSave& save);

    /// The ids of the tests whose group has been applied in this run.
    std::set<std::string> ActivatedAbTests;

private:
    OrderedMap<std::string, int> _resolvedTests;
    std::vector<std::string> _history;
    std::vector<std::string> _activatedGroups;
};

} // namespace TansyBrook
